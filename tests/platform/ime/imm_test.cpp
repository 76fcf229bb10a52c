// SPDX-License-Identifier: MIT
// The point a program sets with ImmSetCompositionWindow, in the panel's client coordinates,
// is the cursor rectangle the input method reads for whichever control of that window has the
// focus; the input method hears of it only when the point changes.
#include <gtest/gtest.h>
#include <QApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "korean_text.h"
#include "panel_widgets.h"
#include "rte.h"

namespace {

// SetUp passes this same title to NewPanel and to findOnWindow, which is how the fixture reaches
// the Qt widgets of the panel it made.
constexpr char kTitle[] = "input method";

// Five rounds of event processing let the activation and focus changes queued by activateWindow
// and setFocus be delivered before a test checks them; this is a fixed count, not a wait for a
// condition.
void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class CompositionWindow : public ::testing::Test {
protected:
    // The controls are added and the panel shown before findOnWindow looks for the QLineEdit and
    // QPlainTextEdit. The system window handle is read after DisplayPanel, and ImmGetContext must
    // give a non-null context for it, or every test in the fixture stops here.
    void SetUp() override {
        panel = NewPanel(0, kTitle, 120, 80, 300, 400);
        ASSERT_GT(panel, 0);
        string = zeb_test::newSizedCtrl(panel, CTRL_STRING, 20, 30, 0, 0);
        textBox = zeb_test::newSizedCtrl(panel, CTRL_TEXT_BOX, 80, 30, 0, 0);
        ASSERT_GT(string, 0);
        ASSERT_GT(textBox, 0);
        // SetCtrlVal takes CP949 text, so the Korean value is converted before it is set.
        ASSERT_EQ(SetCtrlVal(panel, string, zeb_test::cp949(u8"한글 입력").c_str()), 0);
        ASSERT_EQ(DisplayPanel(panel), 0);
        lineEdit = zeb_test::findOnWindow<QLineEdit>(kTitle);
        plainText = zeb_test::findOnWindow<QPlainTextEdit>(kTitle);
        ASSERT_NE(lineEdit, nullptr);
        ASSERT_NE(plainText, nullptr);
        // Both controls share this top-level widget: focus() activates it, and toldRectangle maps
        // from it.
        window = lineEdit->window();
        ASSERT_EQ(GetPanelAttribute(panel, ATTR_SYSTEM_WINDOW_HANDLE, &hwnd), 0);
        himc = ImmGetContext(hwnd);
        ASSERT_NE(himc, nullptr);
    }
    void TearDown() override { DiscardPanel(panel); }

    // An ASSERT in a void helper only returns from the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test when the widget did not take focus.
    void focus(QWidget *w) {
        window->activateWindow();
        w->setFocus();
        settle();
        ASSERT_TRUE(w->hasFocus());
    }
    // Reads the current form first so the fields other than style and position keep their values,
    // then sets a point in client coordinates; the result is ImmSetCompositionWindow's own,
    // nonzero on success as the tests assert.
    int place(long x, long y) {
        COMPOSITIONFORM form{};
        EXPECT_NE(ImmGetCompositionWindow(himc, &form), 0);
        form.dwStyle = CFS_POINT;
        form.ptCurrentPos = {x, y};
        return ImmSetCompositionWindow(himc, &form);
    }
    // The input method's cursor rectangle (window coordinates) in the panel's coordinates.
    QRect toldRectangle() {
        const QRectF r = QGuiApplication::inputMethod()->cursorRectangle();
        const QWidget *surface = lineEdit->parentWidget();
        // Only the top-left is mapped from the window into the line edit's parent, the panel's
        // surface, and the size is kept; a point set with place(57, 24) reads back as (57, 24).
        return QRect(surface->mapFrom(window, r.topLeft().toPoint()), r.size().toSize());
    }

    // hwnd is an int because GetPanelAttribute fills an int for ATTR_SYSTEM_WINDOW_HANDLE.
    int panel = 0, string = 0, textBox = 0, hwnd = 0;
    HIMC himc = nullptr;
    QWidget *window = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPlainTextEdit *plainText = nullptr;
};

}  // namespace

TEST_F(CompositionWindow, PointBecomesTheFocusedControlsCursorRectangle) {
    ASSERT_NO_FATAL_FAILURE(focus(lineEdit));
    ASSERT_NE(place(57, 24), 0);
    QRect told = toldRectangle();
    EXPECT_EQ(told.topLeft(), QPoint(57, 24));
    EXPECT_EQ(told.height(), lineEdit->fontMetrics().height());
    EXPECT_GT(told.width(), 0);

    // The same window's other control, once it has the focus, reports the same point.
    ASSERT_NO_FATAL_FAILURE(focus(plainText));
    // Focus moved to the text box with no new place() still reports (57, 24): the point belongs to
    // the window's context, not to the control that had focus when it was set.
    EXPECT_EQ(toldRectangle().topLeft(), QPoint(57, 24));
    ASSERT_NE(place(140, 101), 0);
    EXPECT_EQ(toldRectangle().topLeft(), QPoint(140, 101));

    // The form reads back as set.
    COMPOSITIONFORM form{};
    ASSERT_NE(ImmGetCompositionWindow(himc, &form), 0);
    EXPECT_EQ(form.dwStyle, static_cast<unsigned long>(CFS_POINT));
    EXPECT_EQ(form.ptCurrentPos.x, 140);
    EXPECT_EQ(form.ptCurrentPos.y, 101);
}

TEST_F(CompositionWindow, DefaultStyleGivesTheControlItsOwnCursorBack) {
    ASSERT_NO_FATAL_FAILURE(focus(lineEdit));
    // own is taken before any point is set, so it is the control's own cursor rectangle; after
    // CFS_DEFAULT the rectangle must equal it exactly.
    const QRectF own = QGuiApplication::inputMethod()->cursorRectangle();
    ASSERT_NE(place(300, 200), 0);
    EXPECT_NE(QGuiApplication::inputMethod()->cursorRectangle(), own);
    COMPOSITIONFORM form{};
    form.dwStyle = CFS_DEFAULT;
    // Only dwStyle is filled; the zeroed position does not show in the rectangle, as the equality
    // with own proves.
    ASSERT_NE(ImmSetCompositionWindow(himc, &form), 0);
    EXPECT_EQ(QGuiApplication::inputMethod()->cursorRectangle(), own);
}

TEST_F(CompositionWindow, InputMethodIsToldOnlyOfChanges) {
    ASSERT_NO_FATAL_FAILURE(focus(lineEdit));
    int told = 0;
    // Connected after focus() so the focus change itself is not counted, and disconnected at the
    // end because the lambda refers to the local counter.
    const auto connection = QObject::connect(
        QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, [&] { ++told; });
    ASSERT_NE(place(10, 10), 0);
    EXPECT_EQ(told, 1);
    ASSERT_NE(place(10, 10), 0);
    EXPECT_EQ(told, 1) << "the same point again is not news";
    ASSERT_NE(place(11, 10), 0);
    EXPECT_EQ(told, 2);
    QObject::disconnect(connection);
}

TEST_F(CompositionWindow, AnotherWindowKeepsItsOwnCursor) {
    const int other = NewPanel(0, "other window", 200, 600, 100, 200);
    ASSERT_GT(other, 0);
    const int otherString = zeb_test::newSizedCtrl(other, CTRL_STRING, 10, 10, 0, 0);
    ASSERT_GT(otherString, 0);
    ASSERT_EQ(DisplayPanel(other), 0);
    // The point is set on the first panel's context while the other window is about to take focus;
    // it must not carry over to that window.
    ASSERT_NE(place(70, 70), 0);
    QLineEdit *otherEdit = zeb_test::findOnWindow<QLineEdit>("other window");
    ASSERT_NE(otherEdit, nullptr);
    otherEdit->window()->activateWindow();
    otherEdit->setFocus();
    settle();
    // inputMethodQuery gives the rectangle in the line edit's own coordinates; adding the widget's
    // offset within its window puts it in the same window coordinates as cursorRectangle.
    const QRect own = otherEdit->inputMethodQuery(Qt::ImCursorRectangle)
                          .toRect()
                          .translated(otherEdit->mapTo(otherEdit->window(), QPoint(0, 0)));
    EXPECT_EQ(QGuiApplication::inputMethod()->cursorRectangle().toRect(), own);
    DiscardPanel(other);
}

// No fixture, since none of these calls needs a panel: 0 and -77 are not panel handles, and the
// address of a local int is not a context from ImmGetContext, so each call gives null or 0.
TEST(CompositionWindowErrors, UnknownHandlesAreRefused) {
    EXPECT_EQ(ImmGetContext(0), nullptr);
    EXPECT_EQ(ImmGetContext(-77), nullptr);
    int bogus = 0;
    COMPOSITIONFORM form{};
    EXPECT_EQ(ImmGetCompositionWindow(&bogus, &form), 0);
    EXPECT_EQ(ImmSetCompositionWindow(&bogus, &form), 0);
    EXPECT_EQ(ImmGetCompositionWindow(nullptr, &form), 0);
}
