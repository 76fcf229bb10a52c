// SPDX-License-Identifier: MIT
// The exit confirmation: the close box and File > Exit end the event loop only on "yes" while
// the confirmation is on, and at once when it is off (any value but 1).
#include <gtest/gtest.h>

#include <rte.h>

#include "app_fixture.h"
#include "popup_answer.h"

namespace zeb_test {
namespace {

// Each Exit test starts the program and shows its main panel before running its cases.
class Exit : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(preInit());
        DisplayPanel(glovar.panelMain);
    }
};

TEST_F(Exit, CloseBoxAndExitMenuAskOnlyWhileTheConfirmationIsOn) {
    const struct {
        const char *name;
        int confirmExit;
        bool viaMenu;
        Answer answer;
        bool asks;
        bool quits;
    } cases[] = {
        {"close box, confirmation on, yes", 1, false, Answer::Yes, true, true},
        {"close box, confirmation on, no", 1, false, Answer::No, true, false},
        {"exit menu, confirmation on, no", 1, true, Answer::No, true, false},
        {"exit menu, confirmation on, yes", 1, true, Answer::Yes, true, true},
        {"close box, confirmation off", 0, false, Answer::No, false, true},
        {"exit menu, confirmation off", 0, true, Answer::No, false, true},
        {"close box, confirmation 2 counts as off", 2, false, Answer::No, false, true},
    };
    // All cases run in the same started program. Each one runs its own event loop, so a case that
    // does not quit ends at the one-second timeout with kStillRunning.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        glovar.chkConfirmExit = c.confirmExit;
        const SeenPopup *seen = nullptr;
        // The answer is armed inside the loop, before the close request is made, so a confirmation
        // box gets this case's answer. When no box appears, seen->answered stays false.
        const int result = runEventLoop([&] {
            seen = &answerNextPopup(c.answer);
            if (c.viaMenu) {
                mnuFExit(glovar.menuBarMain, MENU_File_FExit, nullptr, glovar.panelMain);
            } else {
                PanelCB(glovar.panelMain, EVENT_CLOSE, nullptr, 0, 0);
            }
        });
        // A quit is expected to end the loop with code 0.
        EXPECT_EQ(result, c.quits ? 0 : kStillRunning);
        // seen is set only inside the action, so a null pointer here means the timer tick never
        // ran the action.
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->answered, c.asks);
        if (c.asks) {
            EXPECT_EQ(seen->title, utf8(u8"정보"));
            EXPECT_EQ(seen->text, utf8(u8"정말로 종료할까요?"));
        }
    }
}

// With the confirmation off, a close would quit at once, so kStillRunning shows that none of these
// events was taken as a close.
TEST_F(Exit, OtherPanelEventsAreIgnored) {
    glovar.chkConfirmExit = 0;
    const int result = runEventLoop([] {
        for (int event : {EVENT_GOT_FOCUS, EVENT_LOST_FOCUS, EVENT_COMMIT, EVENT_KEYPRESS}) {
            PanelCB(glovar.panelMain, event, nullptr, 0, 0);
        }
    });
    EXPECT_EQ(result, kStillRunning);
}

}  // namespace
}  // namespace zeb_test
