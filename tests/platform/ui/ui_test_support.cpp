// SPDX-License-Identifier: MIT
#include "ui_test_support.h"

#include <iconv.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QVariant>
#include <stdexcept>

#include "rte.h"

// Hooks run by the control and panel callbacks after each event is recorded, so a hook already
// finds its own event in seenEvents(); clearSeen() resets both to empty.
std::function<void(int, int, int)> onControlEvent;
std::function<void(int, int)> onPanelEvent;

std::string cp949(std::string_view utf8) {
    iconv_t cd = iconv_open("CP949", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP949 converter");
    // CP949 takes at most two bytes per character and UTF-8 at least one, so twice the input size
    // always suffices; for example, a 3-byte UTF-8 Hangul syllable becomes 2 bytes.
    std::string out(utf8.size() * 2 + 4, '\0');
    char *in = const_cast<char *>(utf8.data());
    size_t inLeft = utf8.size();
    char *to = out.data();
    size_t outLeft = out.size();
    // iconv advances `in` and `to` and lowers both counts as it converts; it returns -1 on input
    // that is invalid UTF-8 or has no CP949 form.
    const size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    // Closed before the result is checked, so the throw below does not leave the descriptor open.
    iconv_close(cd);
    if (done == static_cast<size_t>(-1)) throw std::runtime_error("text is not CP949");
    // outLeft is the unwritten tail of the buffer; cutting it off leaves exactly the converted
    // bytes.
    out.resize(out.size() - outLeft);
    return out;
}

// A function-local static, built on first use and shared by all three callbacks and every test in
// the process.
std::vector<SeenEvent> &seenEvents() {
    static std::vector<SeenEvent> seen;
    return seen;
}

// The hooks are cleared along with the record so that a hook set by one test cannot run during the
// next.
void clearSeen() {
    seenEvents().clear();
    onControlEvent = nullptr;
    onPanelEvent = nullptr;
}

// Menu records are skipped because their id holds a menu item, not a control; panel records carry
// id 0, so eventsOf(panel, 0) gives the panel's own events.
std::vector<int> eventsOf(int panel, int id) {
    std::vector<int> events;
    for (const SeenEvent &e : seenEvents())
        if (e.from != SeenEvent::From::Menu && e.panel == panel && e.id == id)
            events.push_back(e.event);
    return events;
}

void FixturePanelTest::SetUp() {
    // ASSERT_GT ends SetUp on a failed load and leaves panel non-positive, which TearDown checks.
    panel = LoadPanel(0, "ui_test.pnl", 1);
    ASSERT_GT(panel, 0);
    // Cleared after loading, so nothing recorded while the panel was being built counts toward the
    // test.
    clearSeen();
}

void FixturePanelTest::TearDown() {
    // Only a handle that loaded successfully is discarded.
    if (panel > 0) DiscardPanel(panel);
    clearSeen();
}

int showActiveMainPanel() {
    const int panel = LoadPanel(0, "ui_test.pnl", 1);
    // Short-circuits, so displayActive is never called with a failed handle.
    return panel > 0 && displayActive(panel) ? panel : 0;
}

QWidget *bodyOf(int panel, int control) {
    // A widget without these properties yields an invalid QVariant, whose toInt() is 0, so
    // unmarked widgets can only match a query for panel 0 and control 0; the first match found is
    // returned.
    for (QWidget *w : QApplication::allWidgets())
        if (w->property("rtePanel").toInt() == panel &&
            w->property("rteControl").toInt() == control)
            return w;
    return nullptr;
}

bool displayActive(int panel) {
    if (DisplayPanel(panel) != RTE_SUCCESS) return false;
    // The body of control 2 is used to reach the panel's top-level window.
    QWidget *window = bodyOf(panel, 2)->window();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool pumpUntil(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // sendPostedEvents delivers queued posted events first; the 5 ms cap on processEvents keeps
    // each slice short, so the timeout is checked often.
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // done() is evaluated once more, so a condition met during the last slice still counts as
    // success.
    return done();
}

void pumpFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

extern "C" {

int uiTestPanelCB(int panel, int event, void *, int eventData1, int eventData2) {
    // A panel record has id 0 and menuBar 0.
    seenEvents().push_back({SeenEvent::From::Panel, panel, 0, event, eventData1, eventData2, 0});
    if (onPanelEvent) onPanelEvent(panel, event);
    return 0;
}

int uiTestCtrlCB(int panel, int control, int event, void *, int eventData1, int eventData2) {
    seenEvents().push_back(
        {SeenEvent::From::Control, panel, control, event, eventData1, eventData2, 0});
    if (onControlEvent) onControlEvent(panel, control, event);
    return 0;
}

void uiTestMenuCB(int menuBar, int menuItem, void *, int panel) {
    // The menu item goes into `id` and event stays 0, which is why eventsOf filters out menu
    // records.
    seenEvents().push_back({SeenEvent::From::Menu, panel, menuItem, 0, 0, 0, menuBar});
}

}  // extern "C"
