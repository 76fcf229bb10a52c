// SPDX-License-Identifier: MIT
// Where the composition window goes for string controls, text boxes and tables: the point handed
// to the input method, against the caret computed from the engine's own text measurement.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <ZebLib.h>
#include <rte.h>

#include "imm_fixture.h"

namespace {

using zeb_test::ImePoint;

constexpr int kTop = 40;
constexpr int kLeft = 60;

// What an expectation needs to know about the control after the placement.
struct Seen {
    int left, top, width, height, hscroll;
    std::function<int(const std::string &)> w;  // width of a text in the control's font
    int lineHeight;
};

// Vertical centring of the 22-pixel composition window on a taller control or line.
int lowered(int y, int height) {
    return height > 22 ? static_cast<int>(y + (height - 22) / 2.0) : y;
}

class ImmPlacementTest : public zeb_test::ImmFixture {
protected:
    Seen seen(int control) {
        return {kLeft,
                kTop,
                attr(control, ATTR_WIDTH),
                attr(control, ATTR_HEIGHT),
                attr(control, ATTR_HSCROLL_OFFSET),
                [this, control](const std::string &t) { return widthOf(control, t); },
                lineHeight(control)};
    }
    // Right-edge clamp of string controls and text boxes.
    static int clampRight(int x, const Seen &s) { return std::min(x, s.left + s.width); }
};

// ---- String controls --------------------------------------------------------------------------

struct StringCase {
    const char *name;
    int justify, width, height;
    const char *text;
    int caret;
    std::function<int(const Seen &)> x;  // before the right-edge clamp
    bool scrolled;                       // the engine must report a horizontal scroll
};

const std::string kLong = "가나다라마바사아자차카타파하 abcdefghijklmnopqrstuvwxyz 0123456789";

TEST_F(ImmPlacementTest, StringControls) {
    const StringCase cases[] = {
        {"left, 30 high: lowered by 4", JUSTIFY_LEFT, 300, 30, "가나다abc", 2,
         [](const Seen &s) { return s.left + s.w("가나") + 3; }, false},
        {"left, 22 high: not lowered", JUSTIFY_LEFT, 300, 22, "가나다abc", 0,
         [](const Seen &s) { return s.left + 3; }, false},
        {"left, caret at the end", JUSTIFY_LEFT, 300, 20, "abc가나다", 6,
         [](const Seen &s) { return s.left + s.w("abc가나다") + 3; }, false},
        {"right, fits: measured from the right edge", JUSTIFY_RIGHT, 300, 30, "가나다abc", 1,
         [](const Seen &s) { return s.left + s.width - s.w("나다abc") - 6; }, false},
        {"right, caret at the end", JUSTIFY_RIGHT, 300, 22, "가나다abc", 6,
         [](const Seen &s) { return s.left + s.width - 6; }, false},
        {"centred, fits", JUSTIFY_CENTER, 301, 26, "가나다abc", 4,
         [](const Seen &s) {
             return static_cast<int>(s.left + s.width / 2.0 - s.w("가나다abc") / 2.0) +
                    s.w("가나다a") - 2;
         },
         false},
        {"left, scrolled to the caret at the end", JUSTIFY_LEFT, 120, 22, kLong.c_str(), 52,
         [](const Seen &s) { return s.left + s.w(kLong) + 3 - s.hscroll; }, true},
        {"right, wider than the control: as left", JUSTIFY_RIGHT, 120, 22, kLong.c_str(), 3,
         [](const Seen &s) { return s.left + s.w("가나다") + 3 - s.hscroll; }, false},
        {"centred, wider than the control: as left", JUSTIFY_CENTER, 120, 30, kLong.c_str(), 5,
         [](const Seen &s) { return s.left + s.w("가나다라마") + 3 - s.hscroll; }, false},
    };
    for (const StringCase &c : cases) {
        SCOPED_TRACE(c.name);
        const int control = addControl(CTRL_STRING, kTop, kLeft, c.width, c.height, c.justify);
        SetCtrlVal(panel_, control, c.text);
        SetCtrlAttribute(panel_, control, ATTR_CARET_OFFSET, c.caret);
        ProcessSystemEvents();
        ZEB_IMM_AdjustIMMPosition(panel_, control, EVENT_KEYPRESS);
        const Seen s = seen(control);
        if (c.scrolled) {
            EXPECT_GT(s.hscroll, 0);
        }
        EXPECT_EQ(placed(), ImePoint(clampRight(c.x(s), s), lowered(kTop, c.height)));
        DiscardCtrl(panel_, control);
    }
}

// A point beyond the right edge is pulled back to it; nothing bounds it on the left.
TEST_F(ImmPlacementTest, StringControlPointStaysLeftOfTheRightEdge) {
    const int control = addControl(CTRL_STRING, kTop, kLeft, 200, 22, JUSTIFY_LEFT);
    SetCtrlVal(panel_, control, "abc");
    SetCtrlAttribute(panel_, control, ATTR_CARET_OFFSET, 1);
    ZEB_IMM_AdjustIMMPosition2(panel_, control, EVENT_COMMIT, 500, 0);
    EXPECT_EQ(placed(), ImePoint(kLeft + 200, kTop));
    ZEB_IMM_AdjustIMMPosition2(panel_, control, EVENT_COMMIT, -500, 0);
    EXPECT_EQ(placed(), ImePoint(kLeft + widthOf(control, "a") + 3 - 500, kTop));
}

// A caret the engine reports beyond the text counts as the end; a value longer than the working
// text is measured as far as it fits, cut at a character boundary.
TEST_F(ImmPlacementTest, LongValueIsCutAtACharacterBoundary) {
    std::string value;
    while (value.size() < 1500) value += "가a";
    const int control = addControl(CTRL_STRING, kTop, kLeft, 200, 22, JUSTIFY_LEFT);
    SetCtrlAttribute(panel_, control, ATTR_MAX_ENTRY_LENGTH, 0);
    SetCtrlVal(panel_, control, value.c_str());
    SetCtrlAttribute(panel_, control, ATTR_CARET_OFFSET, 1000);  // beyond the 1023 bytes kept
    ZEB_IMM_AdjustIMMPosition(panel_, control, EVENT_COMMIT);
    // 1023 bytes hold 341 pairs ("가a" is three bytes): the text kept ends after "a".
    std::string kept;
    for (int i = 0; i < 341; ++i) kept += "가a";
    EXPECT_EQ(std::string(imm1.text), kept);
    EXPECT_EQ(placed().first,
              std::min(kLeft + widthOf(control, kept) + 3 - attr(control, ATTR_HSCROLL_OFFSET),
                       kLeft + 200));
}

// ---- Text boxes -------------------------------------------------------------------------------

const char *const kLines = "첫째 줄\n둘째\n셋째 줄 abc\n넷째 줄 가나다라\n다섯째";
// Character offsets where each line starts (a line break counts as one character).
constexpr int kLineStart[] = {0, 5, 8, 17, 27};

struct TextBoxCase {
    const char *name;
    int justify, width, height, pointSize;
    const char *text;
    int caret, firstLine;
    std::function<int(const Seen &)> x;  // before the right-edge clamp
    int lineIndex;
};

TEST_F(ImmPlacementTest, TextBoxes) {
    // The fourth line is the widest; the second-widest, third, is still wider than 70 pixels.
    const std::string overlong =
        "짧은 줄\n가나다라마바사 abcdefgh\n가나다라마바사아자차 abcdefghijkl\n끝";
    const TextBoxCase cases[] = {
        {"left, caret line below the first visible one", JUSTIFY_LEFT, 300, 50, 0, kLines,
         kLineStart[3] + 3, 1, [](const Seen &s) { return s.left + s.w("넷째 ") + 3 - s.hscroll; },
         3},
        {"left, large font: lowered by half the excess", JUSTIFY_LEFT, 400, 150, 20, kLines,
         kLineStart[2] + 2, 0, [](const Seen &s) { return s.left + s.w("셋째") + 3 - s.hscroll; },
         2},
        {"empty", JUSTIFY_LEFT, 300, 120, 0, "", 0, 0, [](const Seen &s) { return s.left + 3; }, 0},
        {"right, fits", JUSTIFY_RIGHT, 300, 120, 0, kLines, kLineStart[2] + 1, 0,
         [](const Seen &s) { return s.left + s.width - s.w("째 줄 abc") - 6; }, 2},
        {"right, caret line wider than the control", JUSTIFY_RIGHT, 70, 120, 0, overlong.c_str(),
         5 + 2, 0,
         [](const Seen &s) {
             const int line = s.w("가나다라마바사 abcdefgh");
             const int widest = s.w("가나다라마바사아자차 abcdefghijkl");
             return s.left + s.w("가나") + 3 - s.hscroll + (widest - line);
         },
         1},
        {"centred, not scrolled", JUSTIFY_CENTER, 300, 120, 0, kLines, kLineStart[1] + 1, 0,
         [](const Seen &s) {
             return static_cast<int>(s.left + s.width / 2.0 - s.w("둘째") / 2.0) + s.w("둘") - 2;
         },
         1},
    };
    for (const TextBoxCase &c : cases) {
        SCOPED_TRACE(c.name);
        const int control = addControl(CTRL_TEXT_BOX, kTop, kLeft, c.width, c.height, c.justify);
        if (c.pointSize > 0) SetCtrlAttribute(panel_, control, ATTR_TEXT_POINT_SIZE, c.pointSize);
        SetCtrlVal(panel_, control, c.text);
        SetCtrlAttribute(panel_, control, ATTR_CARET_OFFSET, c.caret);
        SetCtrlAttribute(panel_, control, ATTR_FIRST_VISIBLE_LINE, c.firstLine);
        ProcessSystemEvents();
        ZEB_IMM_AdjustIMMPosition(panel_, control, EVENT_KEYPRESS);
        const Seen s = seen(control);
        ASSERT_EQ(attr(control, ATTR_FIRST_VISIBLE_LINE), c.firstLine);
        const int y = kTop + (c.lineIndex - c.firstLine) * s.lineHeight;
        EXPECT_EQ(placed(), ImePoint(clampRight(c.x(s), s), lowered(y, s.lineHeight)));
        DiscardCtrl(panel_, control);
    }
}

// Centred text that is scrolled sideways has no reliable centre: the left edge is taken.
TEST_F(ImmPlacementTest, ScrolledCentredTextBoxPlacesAtItsLeftEdge) {
    const int control = addControl(CTRL_TEXT_BOX, kTop, kLeft, 100, 80, JUSTIFY_CENTER);
    const std::string text = "가\n" + kLong;
    SetCtrlVal(panel_, control, text.c_str());
    SetCtrlAttribute(panel_, control, ATTR_CARET_OFFSET, 2 + 52);
    ProcessSystemEvents();
    ASSERT_GT(attr(control, ATTR_HSCROLL_OFFSET), 0);
    ZEB_IMM_AdjustIMMPosition(panel_, control, EVENT_KEYPRESS);
    EXPECT_EQ(placed(), ImePoint(kLeft, kTop + lineHeight(control)));
}

// ---- Tables -----------------------------------------------------------------------------------

class ImmTableTest : public zeb_test::ImmFixture {
protected:
    void SetUp() override {
        ImmFixture::SetUp();
        table_ = addControl(CTRL_TABLE, kTop, kLeft, 600, 200);
        InsertTableRows(panel_, table_, 1, 3);
        InsertTableColumns(panel_, table_, 1, 2, CELL_TYPE_STRING);
        InsertTableColumns(panel_, table_, 3, 1, CELL_TYPE_NUMERIC);
        SetTableColumnAttribute(panel_, table_, 2, ATTR_COLUMN_WIDTH, 150);
    }

    Rect cellRect(Point cell) {
        Rect r{};
        EXPECT_EQ(GetTableCellRangeRect(panel_, table_, MakeRect(cell.y, cell.x, 1, 1), &r), 0);
        return r;
    }

    // Puts `text` in the cell with the given justification and the caret at `caret`, then places.
    void placeIn(Point cell, const std::string &text, int justify, int caret) {
        SetTableCellVal(panel_, table_, cell, text.c_str());
        SetTableCellAttribute(panel_, table_, cell, ATTR_CELL_JUSTIFY, justify);
        SetActiveTableCell(panel_, table_, cell);
        SetCtrlAttribute(panel_, table_, ATTR_CARET_OFFSET, caret);
        ZEB_IMM_AdjustIMMPosition(panel_, table_, EVENT_KEYPRESS);
    }

    int w(const std::string &text) { return widthOf(table_, text); }

    int table_ = 0;
};

TEST_F(ImmTableTest, EachJustificationGroupOfAStringCell) {
    const Point cell{2, 2};
    const Rect r = cellRect(cell);
    const std::string text = "가나 ab";
    const int whole = w(text);
    const int centreStart = static_cast<int>(r.left + r.width / 2.0 - whole / 2.0);
    struct Case {
        int justify;
        int x;
    };
    const Case cases[] = {
        {CELL_JUSTIFY_TOP_LEFT, r.left + w("가")},
        {CELL_JUSTIFY_CENTER_LEFT, r.left + w("가")},
        {CELL_JUSTIFY_BOTTOM_LEFT, r.left + w("가")},
        {CELL_JUSTIFY_TOP_RIGHT, r.left + r.width - w("나 ab") - 3},
        {CELL_JUSTIFY_CENTER_RIGHT, r.left + r.width - w("나 ab") - 3},
        {CELL_JUSTIFY_BOTTOM_RIGHT, r.left + r.width - w("나 ab") - 3},
        {CELL_JUSTIFY_TOP_CENTER, centreStart + w("가") - 2},
        {CELL_JUSTIFY_CENTER_CENTER, centreStart + w("가") - 2},
        {CELL_JUSTIFY_BOTTOM_CENTER, centreStart + w("가") - 2},
    };
    for (const Case &c : cases) {
        placeIn(cell, text, c.justify, 1);
        EXPECT_EQ(placed(), ImePoint(c.x, r.top)) << "justify " << c.justify;
    }
}

// Text wider than its column: every group measures from the left, and the point stays in the cell.
TEST_F(ImmTableTest, TextWiderThanTheColumnStaysWithinTheCell) {
    const Point cell{2, 1};
    const Rect r = cellRect(cell);
    const std::string text = "가나다라마바사아자차카타파하 abcdefghij";
    ASSERT_GT(w(text), r.width);
    for (int justify :
         {CELL_JUSTIFY_TOP_LEFT, CELL_JUSTIFY_CENTER_RIGHT, CELL_JUSTIFY_TOP_CENTER}) {
        // The left group adds its 3 pixels only where the text before the caret fills the column.
        const int gap = justify == CELL_JUSTIFY_TOP_LEFT ? 0 : 3;
        placeIn(cell, text, justify, 2);
        EXPECT_EQ(placed(), ImePoint(r.left + w("가나") + gap, r.top)) << "justify " << justify;
        placeIn(cell, text, justify, 25);  // the caret at the end: right of the cell's edge
        EXPECT_EQ(placed(), ImePoint(r.left + r.width, r.top)) << "justify " << justify;
    }
}

// A centred text that nearly fills the column starts left of the cell: the point is held at its
// edge.
TEST_F(ImmTableTest, PointLeftOfTheCellIsHeldAtItsLeftEdge) {
    const Point cell{2, 3};
    const Rect r = cellRect(cell);
    // As wide as the column allows (the column is 150 pixels wide), to within a narrow letter.
    std::string text = "a";
    while (w(text + "a") < 150) text += "a";
    while (w(text + "i") < 150) text += "i";
    ASSERT_LT(static_cast<int>(r.left + r.width / 2.0 - w(text) / 2.0) - 2, r.left);
    placeIn(cell, text, CELL_JUSTIFY_TOP_CENTER, 0);
    EXPECT_EQ(placed(), ImePoint(r.left, r.top));
}

TEST_F(ImmTableTest, NonStringCellOrNoActiveCellPlacesNothing) {
    SetActiveTableCell(panel_, table_, Point{3, 2});
    markUnplaced();
    ZEB_IMM_AdjustIMMPosition(panel_, table_, EVENT_KEYPRESS);
    EXPECT_EQ(placed(), kUnplaced);

    const int empty = addControl(CTRL_TABLE, 300, kLeft, 200, 100);
    Point active{-1, -1};
    GetActiveTableCell(panel_, empty, &active);
    ASSERT_EQ(active.x * active.y, 0);
    ZEB_IMM_AdjustIMMPosition(panel_, empty, EVENT_KEYPRESS);
    EXPECT_EQ(placed(), kUnplaced);
}

// ---- Other controls ---------------------------------------------------------------------------

// A control of another kind gets no placement, but its font still becomes the measuring font.
TEST_F(ImmPlacementTest, OtherControlsAreNotPlacedButRedefineTheMetafont) {
    const int numeric = addControl(CTRL_NUMERIC, kTop, kLeft, 100, 22);
    SetCtrlAttribute(panel_, numeric, ATTR_TEXT_POINT_SIZE, 30);
    markUnplaced();
    ZEB_IMM_AdjustIMMPosition(panel_, numeric, EVENT_COMMIT);
    EXPECT_EQ(placed(), kUnplaced);
    int height = 0, width = 0;
    ASSERT_EQ(GetTextDisplaySize("가", kImmMetaFont, &height, &width), 0);
    EXPECT_EQ(height, measure(numeric, "가").first);
    EXPECT_GT(height, 30);
}

}  // namespace
