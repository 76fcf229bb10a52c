// SPDX-License-Identifier: MIT
// Centring a panel over a base panel within the virtual screen, the once-only variant and its
// list, and showing and hiding a logo panel; in-process on the offscreen engine.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <ZebLib.h>
#include <rte.h>

#include "ZEB_MovePanelCenter.h"

namespace {

// Fields are in initialiser order, so {100, 200, 600, 800} means top 100, left 200, height 600,
// width 800.
struct Box {
    int top, left, height, width;
};

// The metrics are read each time an object is made, so each test sees the current screen.
struct ScreenMetrics {
    int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    int frame = GetSystemMetrics(SM_CXFRAME);
    int caption = GetSystemMetrics(SM_CYCAPTION);
};

class PanelCenterTest : public ::testing::Test {
protected:
    // Discards every panel made through makePanel, including those made inside loops.
    void TearDown() override {
        for (int panel : panels_) DiscardPanel(panel);
    }

    int makePanel(const Box &box) {
        const int panel = NewPanel(0, "centre", 0, 0, 100, 100);
        EXPECT_GT(panel, 0);
        panels_.push_back(panel);
        place(panel, box);
        return panel;
    }

    static void place(int panel, const Box &box) {
        SetPanelAttribute(panel, ATTR_HEIGHT, box.height);
        SetPanelAttribute(panel, ATTR_WIDTH, box.width);
        SetPanelAttribute(panel, ATTR_TOP, box.top);
        SetPanelAttribute(panel, ATTR_LEFT, box.left);
    }

    static Box boxOf(int panel) {
        Box b{};
        GetPanelAttribute(panel, ATTR_TOP, &b.top);
        GetPanelAttribute(panel, ATTR_LEFT, &b.left);
        GetPanelAttribute(panel, ATTR_HEIGHT, &b.height);
        GetPanelAttribute(panel, ATTR_WIDTH, &b.width);
        return b;
    }

    static std::pair<int, int> topLeft(int panel) {
        const Box b = boxOf(panel);
        return {b.top, b.left};
    }

    std::vector<int> panels_;
};

// The expected 300 is base centre 100 + 600/2 = 400 minus 201/2 = 100 in integer division, not 100
// + (600 - 201)/2 = 299. The odd height separates the two. For the left edge, 200 + 800/2 - 300/2
// = 450.
TEST_F(PanelCenterTest, CentresOverTheBasePanel) {
    const ScreenMetrics m;
    ASSERT_GE(m.height, 600 - m.frame) << "the screen is too small for this example";
    const int base = makePanel({100, 200, 600, 800});
    const int panel = makePanel({10, 10, 201, 300});
    EXPECT_EQ(ZEB_MovePanelCenter(base, panel), 0);
    EXPECT_EQ(topLeft(panel), std::make_pair(300, 450));
    const Box b = boxOf(panel);
    EXPECT_EQ(b.height, 201);
    EXPECT_EQ(b.width, 300);
}

// Each limit in turn, and a panel larger than the room, where the top and left limits win.
TEST_F(PanelCenterTest, KeepsThePanelInsideTheVirtualScreen) {
    const ScreenMetrics m;
    struct Case {
        const char *what;
        Box base;
        int height, width;
        int top, left;  // expected
    };
    const int vh = m.height, vw = m.width, f = m.frame, c = m.caption;
    // For bottom, the base centre is vh, so the panel top would be vh - 100, but the limit is vh -
    // 200 - f. For top, 5 - 100 is raised to c + f. For the last case both limits conflict, and
    // top and left are expected to win.
    const Case cases[] = {
        {"bottom", {vh - 50, 200, 100, 400}, 200, 100, vh - 200 - f, 350},
        {"top", {0, 200, 10, 400}, 200, 100, c + f, 350},
        {"right", {200, vw - 50, 100, 100}, 50, 300, 225, vw - 300 - f},
        {"left", {200, 0, 100, 10}, 50, 300, 225, f},
        {"taller and wider than the screen", {100, 100, 100, 100}, vh + 40, vw + 40, c + f, f},
    };
    // Each case adds two panels, which stay until TearDown.
    for (const Case &k : cases) {
        const int base = makePanel(k.base);
        const int panel = makePanel({300, 300, k.height, k.width});
        ZEB_MovePanelCenter(base, panel);
        EXPECT_EQ(topLeft(panel), std::make_pair(k.top, k.left)) << k.what;
    }
}

TEST_F(PanelCenterTest, BasePanelZeroLetsTheEngineCentreOnTheScreen) {
    const int panel = makePanel({5, 5, 200, 300});
    EXPECT_EQ(ZEB_MovePanelCenter(0, panel), 0);
    int first = 0, top = 0, left = 0, height = 0, width = 0;
    GetSystemAttribute(ATTR_FIRST_MONITOR, &first);
    GetMonitorAttribute(first, ATTR_TOP, &top);
    GetMonitorAttribute(first, ATTR_LEFT, &left);
    GetMonitorAttribute(first, ATTR_HEIGHT, &height);
    GetMonitorAttribute(first, ATTR_WIDTH, &width);
    const Box b = boxOf(panel);
    const ScreenMetrics m;
    // Centred on the monitor within the frame and caption that the engine may allow for.
    EXPECT_NEAR(b.left + b.width / 2.0, left + width / 2.0, m.frame + 1);
    EXPECT_NEAR(b.top + b.height / 2.0, top + height / 2.0, m.caption + m.frame + 1);
}

TEST_F(PanelCenterTest, OnceOnlyModeCentresAPanelTheFirstTimeOnly) {
    const int base = makePanel({100, 200, 600, 800});
    const int panel = makePanel({10, 10, 201, 300});
    // The count is read first because earlier tests in the process may already have added to the
    // list.
    const int before = numCenteredPanels;

    EXPECT_EQ(ZEB_MovePanelCenter2(base, panel, 1), 1);
    EXPECT_EQ(topLeft(panel), std::make_pair(300, 450));
    EXPECT_EQ(numCenteredPanels, before + 1);

    SetPanelPos(panel, 20, 30);
    // A listed panel is not moved again, yet the call still returns 1.
    EXPECT_EQ(ZEB_MovePanelCenter2(base, panel, 1), 1);
    EXPECT_EQ(topLeft(panel), std::make_pair(20, 30));

    // Mode 0 moves every time and leaves the list alone.
    const int other = makePanel({10, 10, 201, 300});
    EXPECT_EQ(ZEB_MovePanelCenter2(base, other, 0), 1);
    EXPECT_EQ(topLeft(other), std::make_pair(300, 450));
    EXPECT_EQ(ZEB_MovePanelCenter2(base, panel, 0), 1);
    EXPECT_EQ(topLeft(panel), std::make_pair(300, 450));
    EXPECT_EQ(numCenteredPanels, before + 1);

    // Displaying a panel already centred shows it where it is.
    SetPanelPos(panel, 40, 50);
    // Shown at its current position, because the panel is already on the list.
    EXPECT_EQ(ZEB_DisplayPanelCenter(base, panel, 1), 1);
    EXPECT_EQ(topLeft(panel), std::make_pair(40, 50));
    int visible = 0;
    GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 1);
}

// The list holds 100 handles; a panel that finds it full is centred on every call.
TEST_F(PanelCenterTest, PanelBeyondTheListsCapacityIsCentredEveryTime) {
    const int base = makePanel({100, 200, 600, 800});
    // Each call adds a new panel, filling whatever room earlier tests left.
    while (numCenteredPanels < kMaxCenteredPanels) {
        ZEB_MovePanelCenter2(base, makePanel({10, 10, 201, 300}), 1);
    }
    // The last recorded entry is still honoured when the list is full.
    const int lastRecorded = centeredPanels[kMaxCenteredPanels - 1];
    SetPanelPos(lastRecorded, 20, 30);
    ZEB_MovePanelCenter2(base, lastRecorded, 1);
    EXPECT_EQ(topLeft(lastRecorded), std::make_pair(20, 30));

    const int extra = makePanel({10, 10, 201, 300});
    // Two calls check that the extra panel is moved both times and is never added to the list.
    for (int call = 0; call < 2; ++call) {
        SetPanelPos(extra, 20, 30);
        EXPECT_EQ(ZEB_MovePanelCenter2(base, extra, 1), 1);
        EXPECT_EQ(topLeft(extra), std::make_pair(300, 450)) << "call " << call;
    }
    EXPECT_EQ(numCenteredPanels, kMaxCenteredPanels);
}

TEST_F(PanelCenterTest, InvalidPanelsAreLeftAlone) {
    const int panel = makePanel({20, 30, 201, 300});
    // 987654 is taken to be a handle that does not exist. Both calls return 0, and the valid panel
    // keeps its place.
    EXPECT_EQ(ZEB_MovePanelCenter(987654, panel), 0);
    EXPECT_EQ(topLeft(panel), std::make_pair(20, 30));
    EXPECT_EQ(ZEB_MovePanelCenter(panel, 987654), 0);
}

TEST_F(PanelCenterTest, LogoIsShownHiddenAndShownForAFixedTime) {
    const int panel = makePanel({100, 100, 100, 100});
    int visible = -1;
    ZEB_ViewLogo(panel, 1);
    GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 1);
    ZEB_ViewLogo(panel, 0);
    GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 0);

    const auto start = std::chrono::steady_clock::now();
    // Takes at least 0.3 seconds and leaves the panel hidden afterwards.
    ZEB_ViewLogo_delay(panel, 0.3);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 0);
}

// The empty panel exists only during the call: the next handle after it is already gone.
TEST_F(PanelCenterTest, NoErrorProcLeavesNoPanelBehind) {
    const int before = makePanel({10, 10, 10, 10});
    ZEB_NoErrorProc();
    const int after = makePanel({10, 10, 10, 10});
    // At least one handle was used between the two panels. Every handle in that gap must now be
    // invalid.
    ASSERT_GT(after, before + 1);
    int visible = 0;
    for (int handle = before + 1; handle < after; ++handle) {
        EXPECT_LT(GetPanelAttribute(handle, ATTR_VISIBLE, &visible), 0) << handle;
    }
}

}  // namespace
