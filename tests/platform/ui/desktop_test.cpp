// SPDX-License-Identifier: MIT
// A panel as a desktop expects any window to behave: Tab in the order the controls read (and
// Ctrl+Tab, which leaves a text box too), Return and Escape, pop-ups that belong to the panel
// that opened them, texts on a picture clicked as the picture, what assistive technology is
// told, a window that opens where it can be reached, and the session manager's save requests.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rte.h"
#include "ui_test_support.h"

namespace {

constexpr int kForm = 1, kPicture = 2;  // panels of desktop.pnl

class Desktop : public ::testing::Test {
protected:
    void TearDown() override {
        RemovePopup(1);
        for (int p : loaded_) DiscardPanel(p);
        clearSeen();
    }
    int load(int id) {
        const int p = LoadPanel(0, "desktop.pnl", id);
        EXPECT_GT(p, 0);
        loaded_.push_back(p);
        return p;
    }
    // Displays the panel and makes it the active window, as a user's click would.
    void show(int panel) {
        ASSERT_TRUE(displayActive(panel));
        pumpFor(10);
        clearSeen();
    }
    // The control whose body holds the keyboard focus, or 0.
    int focusedControl(int panel) const {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            for (int id = 2; id <= 12; ++id)
                if (bodyOf(panel, id) == w) return id;
        return 0;
    }
    void press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        pumpFor(5);
    }

    std::vector<int> loaded_;
};

// Controls were made in another order; Tab follows the screen: rows top to bottom (a switch a
// few pixels higher than the field beside it is on the same row), each left to right, and the
// lamp, texts and the decoration are skipped.
TEST_F(Desktop, TabVisitsTheControlsAsTheyReadOnScreen) {
    const int form = load(kForm);
    show(form);
    EXPECT_EQ(focusedControl(form), 3) << "the first control in reading order has the focus";
    std::vector<int> visited{focusedControl(form)};
    for (int i = 0; i < 7; ++i) {
        press(Qt::Key_Tab);
        visited.push_back(focusedControl(form));
    }
    EXPECT_EQ(visited, (std::vector<int>{3, 4, 6, 7, 12, 8, 2, 3}));
    press(Qt::Key_Backtab);
    EXPECT_EQ(focusedControl(form), 2);

    // A dimmed or hidden control is passed over.
    SetCtrlAttribute(form, 4, ATTR_DIMMED, 1);
    SetCtrlAttribute(form, 7, ATTR_VISIBLE, 0);
    bodyOf(form, 3)->setFocus();
    visited = {3};
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        visited.push_back(focusedControl(form));
    }
    EXPECT_EQ(visited, (std::vector<int>{3, 6, 12, 8}));
}

// In a text box Tab is a character, as in any text editor; Ctrl+Tab and Ctrl+Shift+Tab leave it,
// and leave every other control as Tab and Shift+Tab do.
TEST_F(Desktop, TabInATextBoxIsATabAndCtrlTabLeavesIt) {
    const int main = showActiveMainPanel();
    ASSERT_GT(main, 0);
    loaded_.push_back(main);
    const int kString = 3, kTextBox = 12;
    ASSERT_EQ(SetCtrlVal(main, kTextBox, ""), RTE_SUCCESS);
    QWidget *box = bodyOf(main, kTextBox);
    box->setFocus(Qt::OtherFocusReason);
    pumpFor(5);
    const auto boxText = [&] {
        char text[8] = "";
        GetCtrlValString(main, kTextBox, text, sizeof text);
        return std::string(text);
    };
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(boxText(), "\t");
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    pumpFor(5);
    QWidget *next = QApplication::focusWidget();
    EXPECT_NE(next, box);
    EXPECT_EQ(boxText(), "\t");
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    pumpFor(5);
    EXPECT_EQ(QApplication::focusWidget(), box);

    bodyOf(main, kString)->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab);
    QWidget *afterTab = QApplication::focusWidget();
    bodyOf(main, kString)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(bodyOf(main, kString), Qt::Key_Tab, Qt::ControlModifier);
    pumpFor(5);
    EXPECT_NE(afterTab, bodyOf(main, kString));
    EXPECT_EQ(QApplication::focusWidget(), afterTab);
}

TEST_F(Desktop, ReturnPressesTheFocusedPushButtonAndNothingElse) {
    const int form = load(kForm);
    show(form);
    const auto commits = [form](int control) {
        const auto events = eventsOf(form, control);
        return std::count(events.begin(), events.end(), EVENT_COMMIT);
    };
    bodyOf(form, 8)->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(commits(8), 1);

    bodyOf(form, 4)->setFocus();
    clearSeen();
    press(Qt::Key_Enter);
    EXPECT_EQ(commits(4), 1);
    int on = 0;
    GetCtrlVal(form, 4, &on);
    EXPECT_EQ(on, 1) << "the switch was pressed";

    // Return in a text field commits the field; no button is pressed.
    bodyOf(form, 3)->setFocus();
    pumpFor(5);
    clearSeen();
    press(Qt::Key_Return);
    for (int button : {2, 4, 8}) EXPECT_EQ(commits(button), 0) << button;
}

// A panel with a default button: Return presses it wherever the focus is but on another
// button (after a field has taken its own Return), and not while it is dimmed. F10 opens the
// first menu at its first item; an item's shortcut chooses it.
TEST_F(Desktop, ReturnPressesTheDefaultButtonF10OpensTheMenusAndShortcutsChooseItems) {
    const char text[] = R"({"menuBars":[{"id":1,"items":[{"id":2,"caption":"파일","items":[
          {"id":3,"caption":"끝내기","shortcut":"Ctrl+Q","callback":"uiTestMenuCB"}]}]}],
        "panels":[{"id":1,"title":"기본","menuBar":1,"defaultButton":4,"controls":[
          {"id":2,"kind":"checkbox","label":"선택","top":10,"left":10,"callback":"uiTestCtrlCB"},
          {"id":3,"kind":"string","top":40,"left":10,"width":100,"callback":"uiTestCtrlCB"},
          {"id":4,"kind":"command","label":"확인","top":80,"left":10,"callback":"uiTestCtrlCB"},
          {"id":5,"kind":"command","label":"취소","top":80,"left":100,
           "callback":"uiTestCtrlCB"}]}]})";
    ASSERT_EQ(RTE_RegisterEmbeddedFile("default.pnl", text, std::strlen(text)), RTE_SUCCESS);
    const int p = LoadPanel(0, "default.pnl", 1);
    ASSERT_GT(p, 0);
    loaded_.push_back(p);
    show(p);
    const auto commits = [p](int control) {
        const auto events = eventsOf(p, control);
        return static_cast<int>(std::count(events.begin(), events.end(), EVENT_COMMIT));
    };
    EXPECT_TRUE(static_cast<QPushButton *>(bodyOf(p, 4))->isDefault());
    const struct {
        int focus;
        bool dimmed;
        std::vector<int> committed;  // of controls 2 to 5
    } cases[] = {
        {2, false, {0, 0, 1, 0}},  // a check box: the default button, the box unchanged
        {3, false, {0, 1, 1, 0}},  // a field: its own commit, then the default button
        {5, false, {0, 0, 0, 1}},  // another button: that one
        {4, false, {0, 0, 1, 0}},
        {2, true, {0, 0, 0, 0}},  // a dimmed default button is not pressed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.focus) + (c.dimmed ? " dimmed" : ""));
        SetCtrlAttribute(p, 4, ATTR_DIMMED, c.dimmed ? 1 : 0);
        SetCtrlVal(p, 3, "x");
        bodyOf(p, c.focus)->setFocus();
        QTest::keyClick(bodyOf(p, 3), Qt::Key_Backspace);  // a change for the field to commit
        bodyOf(p, c.focus)->setFocus();
        pumpFor(5);
        clearSeen();
        press(Qt::Key_Return);
        EXPECT_EQ((std::vector<int>{commits(2), commits(3), commits(4), commits(5)}), c.committed);
    }
    int box = -1;
    GetCtrlVal(p, 2, &box);
    EXPECT_EQ(box, 0);
    SetCtrlAttribute(p, 4, ATTR_DIMMED, 0);

    press(Qt::Key_F10);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "F10 opened no menu";
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), QString::fromUtf8("끝내기"));
    EXPECT_EQ(menu->activeAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);  // and the menu bar
    pumpFor(5);

    clearSeen();
    bodyOf(p, 2)->setFocus();
    QTest::keyClick(bodyOf(p, 2), Qt::Key_Q, Qt::ControlModifier);
    pumpFor(5);
    std::vector<int> chosen;
    for (const SeenEvent &e : seenEvents())
        if (e.from == SeenEvent::From::Menu) chosen.push_back(e.id);
    EXPECT_EQ(chosen, std::vector<int>{3});
}

TEST_F(Desktop, EscapeIsThePopUpsCloseBoxAndNothingInAnOrdinaryPanel) {
    const int form = load(kForm);
    show(form);
    press(Qt::Key_Escape);
    EXPECT_TRUE(eventsOf(form, 0).empty()) << "an ordinary panel is not closed by Escape";

    ASSERT_EQ(InstallPopup(form), RTE_SUCCESS);
    QWidget *window = bodyOf(form, 2)->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    clearSeen();
    press(Qt::Key_Escape);
    EXPECT_EQ(eventsOf(form, 0), std::vector<int>{EVENT_CLOSE});

    // A pop-up without a panel callback (a picture that only a click closes) stays up.
    RemovePopup(0);
    const int picture = load(kPicture);
    ASSERT_EQ(InstallPopup(picture), RTE_SUCCESS);
    QWidget *pictureWindow = bodyOf(picture, 2)->window();
    pictureWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pictureWindow));
    QTest::keyClick(pictureWindow, Qt::Key_Escape);
    pumpFor(5);
    EXPECT_TRUE(pictureWindow->isVisible());
}

// Installed from the callback of a panel, the pop-up is that panel's dialog (the window system
// makes it transient for it); removed, it is a window of its own again. Its owner may go first.
TEST_F(Desktop, PopUpIsADialogOfThePanelThatOpenedIt) {
    const int form = load(kForm);
    const int picture = load(kPicture);
    show(form);
    onControlEvent = [picture](int, int control, int event) {
        if (control == 8 && event == EVENT_COMMIT) InstallPopup(picture);
    };
    static_cast<QAbstractButton *>(bodyOf(form, 8))->click();
    pumpFor(5);
    QWidget *formWindow = bodyOf(form, 2)->window();
    QWidget *pictureWindow = bodyOf(picture, 2)->window();
    ASSERT_TRUE(pictureWindow->isVisible());
    EXPECT_EQ(pictureWindow->parentWidget(), formWindow);
    EXPECT_EQ(pictureWindow->windowType(), Qt::Dialog);
    EXPECT_EQ(pictureWindow->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(pictureWindow->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    ASSERT_EQ(RemovePopup(0), RTE_SUCCESS);
    EXPECT_EQ(pictureWindow->parentWidget(), nullptr);
    EXPECT_EQ(pictureWindow->windowType(), Qt::Window);
    EXPECT_FALSE(pictureWindow->isVisible());

    static_cast<QAbstractButton *>(bodyOf(form, 8))->click();
    pumpFor(5);
    ASSERT_EQ(pictureWindow->parentWidget(), formWindow);
    const QRect before = pictureWindow->geometry();
    ASSERT_EQ(DiscardPanel(form), RTE_SUCCESS);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(bodyOf(picture, 2), nullptr) << "the pop-up went with the panel that opened it";
    EXPECT_EQ(bodyOf(picture, 2)->window()->geometry(), before);
    EXPECT_EQ(RemovePopup(0), RTE_SUCCESS);
    EXPECT_EQ(DisplayPanel(picture), RTE_SUCCESS);
}

// A click on a text drawn on the picture is a click on the picture, at that place.
TEST_F(Desktop, TextsOnAPictureAreClickedAsThePicture) {
    const int picture = load(kPicture);
    show(picture);
    QWidget *window = bodyOf(picture, 2)->window();
    for (int text : {3, 4}) {
        SCOPED_TRACE(text);
        clearSeen();
        QWidget *label = bodyOf(picture, text);
        const QPoint inPanel = label->geometry().center();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          label->mapTo(window, label->rect().center()));
        pumpFor(5);
        ASSERT_EQ(eventsOf(picture, 2), std::vector<int>{EVENT_LEFT_CLICK});
        const SeenEvent &click = seenEvents().front();
        EXPECT_EQ(click.data1, inPanel.y());
        EXPECT_EQ(click.data2, inPanel.x());
    }
}

// A picture that takes clicks is something to press without the mouse as well: it takes the
// focus, and Return, Space and a screen reader's press are clicks at its centre. One without a
// callback is only a picture.
TEST_F(Desktop, APictureThatTakesClicksIsPressedFromTheKeyboardAndByAScreenReader) {
    const int picture = load(kPicture);
    show(picture);
    QWidget *canvas = bodyOf(picture, 2);
    ASSERT_EQ(QApplication::focusWidget(), canvas) << "the picture is the first place to focus";
    const QPoint centre = canvas->geometry().center();
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(canvas)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    EXPECT_EQ(actions->actionNames().front(), QAccessibleActionInterface::pressAction());

    const std::vector<std::pair<const char *, std::function<void()>>> presses{
        {"Return", [&] { QTest::keyClick(canvas, Qt::Key_Return); }},
        {"Enter", [&] { QTest::keyClick(canvas, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Space", [&] { QTest::keyClick(canvas, Qt::Key_Space); }},
        {"screen reader", [&] { actions->doAction(QAccessibleActionInterface::pressAction()); }},
    };
    for (const auto &[how, pressIt] : presses) {
        SCOPED_TRACE(how);
        clearSeen();
        pressIt();
        pumpFor(5);
        const auto events = eventsOf(picture, 2);
        ASSERT_EQ(std::count(events.begin(), events.end(), EVENT_LEFT_CLICK), 1);
        const SeenEvent &click = seenEvents().front();
        EXPECT_EQ(click.event, EVENT_LEFT_CLICK);
        EXPECT_EQ(click.data1, centre.y());
        EXPECT_EQ(click.data2, centre.x());
    }

    ASSERT_EQ(InstallCtrlCallback(picture, 2, nullptr, nullptr), RTE_SUCCESS);
    EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(actions->actionNames().isEmpty());
}

struct Node {
    QAccessible::Role role;
    std::string name;
    bool operator==(const Node &) const = default;
};

void PrintTo(const Node &n, std::ostream *os) {
    *os << "{role " << n.role << ", \"" << n.name << "\"}";
}

std::vector<Node> childrenOf(QWidget *widget) {
    std::vector<Node> nodes;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        nodes.push_back({child->role(), child->text(QAccessible::Name).toStdString()});
        EXPECT_EQ(iface->indexOfChild(child), i);
    }
    return nodes;
}

// Each control is named after its label, and has no name without one (its constant name is the
// program's, not the user's); a text drawn behind its twin is read once; the lamp is an
// indicator that is checked while lit and says so when it changes; the picture is one image
// named by the texts on it.
TEST_F(Desktop, AssistiveTechnologyReadsEachControlOnceByItsLabel) {
    const int form = load(kForm);
    show(form);
    QWidget *surface = bodyOf(form, 3)->parentWidget();
    using R = QAccessible;
    EXPECT_EQ(childrenOf(surface), (std::vector<Node>{
                                       {R::StaticText, "양식"},
                                       {R::EditableText, "이름"},
                                       {R::CheckBox, "전원"},
                                       {R::Indicator, ""},
                                       {R::SpinBox, "개수"},
                                       {R::CheckBox, "확실"},
                                       {R::EditableText, ""},
                                       {R::Button, "먼저"},
                                       {R::Button, "나중"},
                                   }));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(surface->window());
    EXPECT_EQ(window->role(), R::Window);
    EXPECT_EQ(window->text(R::Name).toStdString(), "양식");

    // (The change events reach a screen reader only over a real accessibility bus: the e2e
    // test reads them there.)
    QAccessibleInterface *lamp = QAccessible::queryAccessibleInterface(bodyOf(form, 5));
    EXPECT_FALSE(lamp->state().checked);
    SetCtrlVal(form, 5, 1);
    EXPECT_TRUE(lamp->state().checked);

    SetCtrlAttribute(form, 12, ATTR_LABEL_TEXT, cp949("메모").c_str());
    EXPECT_EQ(childrenOf(surface)[6], (Node{R::EditableText, "메모"}));

    const int picture = load(kPicture);
    ASSERT_EQ(InstallPopup(picture), RTE_SUCCESS);
    QWidget *pictureSurface = bodyOf(picture, 2)->parentWidget();
    EXPECT_EQ(childrenOf(pictureSurface), (std::vector<Node>{{R::Graphic, "그림 이름 v2.0"}}));
    // The name follows the texts drawn on the picture, while it shows too.
    SetCtrlVal(picture, 4, cp949("v3").c_str());
    SetCtrlAttribute(picture, 3, ATTR_VISIBLE, 0);
    EXPECT_EQ(childrenOf(pictureSurface), (std::vector<Node>{{R::Graphic, "그림 이름 v3"}}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pictureSurface->window())->role(), R::Dialog);
}

// The panel file names what a label does not: a control's accessible name comes before its
// label and text, with its description; a panel can be read as a notification.
TEST_F(Desktop, PanelFileGivesAccessibleNamesDescriptionsAndTheNotificationRole) {
    const char text[] = R"({"panels":[{"id":1,"title":"알림","accessibleRole":"notification",
        "controls":[
          {"id":2,"kind":"led","top":130,"left":10,"accessibleName":"전원 표시등",
           "accessibleDescription":"켜짐"},
          {"id":3,"kind":"string","top":50,"left":10,"label":"이름","accessibleName":"사용자 이름"},
          {"id":4,"kind":"textmsg","top":10,"left":10,"value":"시작합니다","accessibleName":"상태"},
          {"id":5,"kind":"numeric","top":90,"left":10,"label":"개수"}]},
        {"id":2,"title":"창","accessibleRole":"window"}]})";
    ASSERT_EQ(RTE_RegisterEmbeddedFile("named.pnl", text, std::strlen(text)), RTE_SUCCESS);
    const int p = LoadPanel(0, "named.pnl", 1);
    ASSERT_GT(p, 0);
    loaded_.push_back(p);
    show(p);
    using R = QAccessible;
    QWidget *surface = bodyOf(p, 2)->parentWidget();
    EXPECT_EQ(childrenOf(surface), (std::vector<Node>{{R::StaticText, "상태"},
                                                      {R::EditableText, "사용자 이름"},
                                                      {R::SpinBox, "개수"},
                                                      {R::Indicator, "전원 표시등"}}));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(bodyOf(p, 2))->text(R::Description).toStdString(),
        "켜짐");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(surface->window())->role(), R::Notification);

    const int plain = LoadPanel(0, "named.pnl", 2);
    ASSERT_GT(plain, 0);
    loaded_.push_back(plain);
    ASSERT_EQ(DisplayPanel(plain), RTE_SUCCESS);
    const QWidget *window = QWidget::find(static_cast<WId>([plain] {
        int handle = 0;
        GetPanelAttribute(plain, ATTR_SYSTEM_WINDOW_HANDLE, &handle);
        return handle;
    }()));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(window))->role(),
              R::Window);
}

// A splash panel asks the window system for no frame and no focus; installed as a pop-up it is
// a dialog that takes the focus, and a splash again once removed.
TEST_F(Desktop, SplashPanelTakesNoFocusButIsAnOrdinaryDialogAsAPopUp) {
    const char text[] = R"({"panels":[{"id":1,"title":"로고","splash":1,"controls":[
        {"id":2,"kind":"command","label":"닫기","callback":"uiTestCtrlCB"}]}]})";
    ASSERT_EQ(RTE_RegisterEmbeddedFile("splash.pnl", text, std::strlen(text)), RTE_SUCCESS);
    const int form = load(kForm);
    show(form);
    const int splash = LoadPanel(0, "splash.pnl", 1);
    ASSERT_GT(splash, 0);
    loaded_.push_back(splash);
    QWidget *window = bodyOf(splash, 2)->window();
    const auto isSplash = [window] {
        return window->windowType() == Qt::SplashScreen &&
               window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) &&
               window->testAttribute(Qt::WA_ShowWithoutActivating);
    };
    EXPECT_TRUE(isSplash());
    // (Whether the window system gives it the focus is seen on a real one: the e2e test.)
    onControlEvent = [splash](int, int control, int event) {
        if (control == 8 && event == EVENT_COMMIT) InstallPopup(splash);
    };
    static_cast<QAbstractButton *>(bodyOf(form, 8))->click();
    pumpFor(5);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    ASSERT_EQ(RemovePopup(0), RTE_SUCCESS);
    EXPECT_TRUE(isSplash());
}

// A panel whose title bar no monitor could reach (its place saved on a monitor that has gone,
// say) opens where its panel file put it; a reachable place is kept, and so is a place given to
// a panel already on screen.
TEST_F(Desktop, AWindowOutOfReachOpensAtItsDefaultPlace) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *name;
        int top, left;
        bool kept;
    } cases[] = {
        {"beyond the right edge", 100, screen.right() + 500, false},
        {"left of every monitor", 100, -3000, false},
        {"above every monitor", -400, 100, false},
        {"below every monitor", screen.bottom() + 200, 100, false},
        {"partly off the left edge", 100, -300, true},
        {"well inside", 150, 200, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int form = load(kForm);
        ASSERT_EQ(SetPanelPos(form, c.top, c.left), RTE_SUCCESS);
        int top = 0, left = 0;
        GetPanelAttribute(form, ATTR_TOP, &top);
        EXPECT_EQ(top, c.top) << "the place asked for holds until the panel opens";
        ASSERT_EQ(DisplayPanel(form), RTE_SUCCESS);
        GetPanelAttribute(form, ATTR_TOP, &top);
        GetPanelAttribute(form, ATTR_LEFT, &left);
        if (c.kept) {  // (the offscreen platform nudges a window by its 2-pixel frame)
            EXPECT_NEAR(top, c.top, 2);
            EXPECT_NEAR(left, c.left, 2);
        } else {
            EXPECT_EQ(top, 60);
            EXPECT_EQ(left, 80);
        }
        SetPanelPos(form, -400, 100);  // already open: the program's move is its own business
        GetPanelAttribute(form, ATTR_TOP, &top);
        EXPECT_EQ(top, -400);
        DiscardPanel(form);
        loaded_.pop_back();
    }
}

int g_saves = 0;
void countSave(void *data) {
    ++g_saves;
    EXPECT_EQ(data, &g_saves);
}

TEST_F(Desktop, SessionManagersSaveRequestsRunTheProgramsCallback) {
    auto *manager = qApp->findChild<QSessionManager *>();
    if (!manager) GTEST_SKIP() << "this Qt has no session management";
    g_saves = 0;
    ASSERT_EQ(InstallSessionSaveCallback(countSave, &g_saves), RTE_SUCCESS);
    emit qApp->commitDataRequest(*manager);
    emit qApp->saveStateRequest(*manager);
    EXPECT_EQ(g_saves, 2);
    ASSERT_EQ(InstallSessionSaveCallback(nullptr, nullptr), RTE_SUCCESS);
    emit qApp->commitDataRequest(*manager);
    EXPECT_EQ(g_saves, 2);
}

}  // namespace
