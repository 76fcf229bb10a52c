// SPDX-License-Identifier: MIT
// imm_fixture.h - a shown panel with controls for input-method placement tests, the engine's own
// text measurement in a control's font, and the point the input method was last given.
#ifndef ZEB_TEST_IMM_FIXTURE_H
#define ZEB_TEST_IMM_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <rte.h>

#include "ZEB_IMM.h"

namespace zeb_test {

// The point handed to the input method, as a pair for readable comparisons.
using ImePoint = std::pair<long, long>;

class ImmFixture : public ::testing::Test {
protected:
    // Each test starts with both instances as the library is loaded.
    void SetUp() override {
        imm1 = ZEB_IMM_s{};
        imm2 = ZEB_IMM_s{};
        panel_ = newShownPanel();
    }

    void TearDown() override { DiscardPanel(panel_); }

    static int newShownPanel() {
        const int panel = NewPanel(0, "imm", 100, 100, 600, 900);
        EXPECT_GT(panel, 0);
        DisplayPanel(panel);
        return panel;
    }

    // A control of `style` at (top, left) with the given size and text justification.
    int addControl(int style, int top, int left, int width, int height, int justify = 0,
                   int panel = 0) {
        if (panel == 0) panel = panel_;
        const int control = NewCtrl(panel, style, "", top, left);
        EXPECT_GT(control, 0);
        SetCtrlAttribute(panel, control, ATTR_WIDTH, width);
        SetCtrlAttribute(panel, control, ATTR_HEIGHT, height);
        if (style != CTRL_TABLE && style != CTRL_TABLE_LS)
            SetCtrlAttribute(panel, control, ATTR_TEXT_JUSTIFY, justify);
        return control;
    }

    int attr(int control, int attribute, int panel = 0) const {
        int value = -12345;
        EXPECT_EQ(GetCtrlAttribute(panel ? panel : panel_, control, attribute, &value), 0)
            << "attribute " << attribute;
        return value;
    }

    // Height and width of `text` drawn in the control's font, by the engine's measurement.
    std::pair<int, int> measure(int control, const std::string &text, int panel = 0) const {
        if (panel == 0) panel = panel_;
        char font[100] = "";
        GetCtrlAttributeString(panel, control, ATTR_TEXT_FONT, font, sizeof font);
        CreateMetaFont("immTestFont", font, attr(control, ATTR_TEXT_POINT_SIZE, panel),
                       attr(control, ATTR_TEXT_BOLD, panel), attr(control, ATTR_TEXT_ITALIC, panel),
                       attr(control, ATTR_TEXT_UNDERLINE, panel),
                       attr(control, ATTR_TEXT_STRIKEOUT, panel));
        int height = 0, width = 0;
        GetTextDisplaySize(text.c_str(), "immTestFont", &height, &width);
        return {height, width};
    }
    int widthOf(int control, const std::string &text) const {
        return measure(control, text).second;
    }
    int lineHeight(int control) const { return measure(control, "Ag").first; }

    HIMC context(int panel = 0) const {
        int hwnd = 0;
        GetPanelAttribute(panel ? panel : panel_, ATTR_SYSTEM_WINDOW_HANDLE, &hwnd);
        return ImmGetContext(hwnd);
    }

    // The composition window's point, or (-1, -1) with a failure when none is set.
    ImePoint placed(int panel = 0) const {
        COMPOSITIONFORM form{};
        if (ImmGetCompositionWindow(context(panel), &form) == 0) {
            ADD_FAILURE() << "no input context";
            return {-1, -1};
        }
        EXPECT_EQ(form.dwStyle, static_cast<unsigned long>(CFS_POINT));
        return {form.ptCurrentPos.x, form.ptCurrentPos.y};
    }

    // Sets a point no placement computes, to see whether a call placed anything.
    void markUnplaced(int panel = 0) const {
        COMPOSITIONFORM form{};
        form.dwStyle = CFS_POINT;
        form.ptCurrentPos = {-777, -777};
        ASSERT_NE(ImmSetCompositionWindow(context(panel), &form), 0);
    }
    static constexpr ImePoint kUnplaced{-777, -777};

    int panel_ = 0;
};

}  // namespace zeb_test

#endif
