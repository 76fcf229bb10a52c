// SPDX-License-Identifier: MIT
// Controls: values of every kind, attributes, new and discarded controls.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <cmath>
#include <cstring>
#include <string>

#include "rte.h"
#include "ui_test_support.h"

namespace {

// Each helper records a failed read as a test failure but still returns a value, so one bad
// attribute does not stop the rest of a test.
class Controls : public FixturePanelTest {
protected:
    // The buffer is filled with 0x7f rather than zeros, so the result ends only at a terminator
    // the call wrote; `size` is the room the call is told it has, and a small size tests where a
    // value is cut.
    std::string text(int control, int attribute = ATTR_CTRL_VAL, size_t size = 200) {
        std::string buffer(size, '\x7f');
        EXPECT_EQ(GetCtrlAttributeString(panel, control, attribute, buffer.data(), size),
                  RTE_SUCCESS);
        // Going through c_str() keeps only the bytes before the first terminator and drops the
        // unused filler.
        return std::string(buffer.c_str());
    }
    int intOf(int control, int attribute) {
        // -12345 marks a value the call never wrote, so a read that silently does nothing fails
        // the comparison instead of matching 0 or 1.
        int v = -12345;
        EXPECT_EQ(GetCtrlAttribute(panel, control, attribute, &v), RTE_SUCCESS) << attribute;
        return v;
    }
};

TEST_F(Controls, InitialValuesFromThePanelFile) {
    EXPECT_EQ(text(2), cp949("제목"));
    EXPECT_EQ(text(3), cp949("가나"));
    double d = 0;
    EXPECT_EQ(GetCtrlVal(panel, 4, &d), RTE_SUCCESS);
    // Exact comparison of doubles holds here because 1.5 is exactly representable.
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(intOf(5, ATTR_CTRL_VAL), 1);
    EXPECT_EQ(intOf(7, ATTR_CTRL_VAL), 0);
    EXPECT_EQ(intOf(8, ATTR_CTRL_VAL), 0);
    EXPECT_EQ(text(12), cp949("첫째 줄\n둘째 줄"));
    EXPECT_EQ(text(3, ATTR_LABEL_TEXT), cp949("문자열"));
    EXPECT_EQ(text(6, ATTR_LABEL_TEXT), cp949("확 인"));
    EXPECT_EQ(text(7, ATTR_ON_TEXT), cp949("켜짐"));
    EXPECT_EQ(text(7, ATTR_OFF_TEXT), cp949("꺼짐"));
    // The switch's value is 0, so its button shows the off text.
    EXPECT_EQ(static_cast<QAbstractButton *>(bodyOf(panel, 7))->text(), QString::fromUtf8("꺼짐"));
    EXPECT_EQ(intOf(3, ATTR_MAX_ENTRY_LENGTH), 9);
    double step = 0;
    EXPECT_EQ(GetCtrlAttribute(panel, 4, ATTR_INCREMENT, &step), RTE_SUCCESS);
    EXPECT_EQ(step, 0.5);
    double interval = 0;
    EXPECT_EQ(GetCtrlAttribute(panel, 9, ATTR_INTERVAL, &interval), RTE_SUCCESS);
    EXPECT_EQ(interval, 0.05);
    EXPECT_EQ(intOf(9, ATTR_ENABLED), 0);
    EXPECT_EQ(text(12, ATTR_TEXT_FONT), "NanumGothic");
    EXPECT_EQ(intOf(12, ATTR_TEXT_POINT_SIZE), 11);
    EXPECT_EQ(intOf(12, ATTR_TEXT_BOLD), 1);
}

TEST_F(Controls, ValuesRoundTripInTheTypeOfTheirKind) {
    // Texts through SetCtrlVal, numbers through the value attribute: both roads are the same.
    ASSERT_EQ(SetCtrlVal(panel, 2, cp949("안녕하세요").c_str()), RTE_SUCCESS);
    EXPECT_EQ(text(2), cp949("안녕하세요"));
    ASSERT_EQ(SetCtrlAttribute(panel, 3, ATTR_CTRL_VAL, cp949("다라").c_str()), RTE_SUCCESS);
    EXPECT_EQ(text(3), cp949("다라"));
    // The empty line between the second and fourth lines must survive the round trip, so
    // consecutive line breaks are not merged.
    ASSERT_EQ(SetCtrlVal(panel, 12, cp949("하나\n둘\n\n넷").c_str()), RTE_SUCCESS);
    EXPECT_EQ(text(12), cp949("하나\n둘\n\n넷"));

    // The exact double comes back, though the control shows it with two decimals.
    ASSERT_EQ(SetCtrlAttribute(panel, 4, ATTR_CTRL_VAL, 1234.56789), RTE_SUCCESS);
    double d = 0;
    EXPECT_EQ(GetCtrlAttribute(panel, 4, ATTR_CTRL_VAL, &d), RTE_SUCCESS);
    EXPECT_EQ(d, 1234.56789);
    ASSERT_EQ(SetCtrlVal(panel, 4, -1e12), RTE_SUCCESS);  // no range limits
    EXPECT_EQ(GetCtrlVal(panel, 4, &d), RTE_SUCCESS);
    EXPECT_EQ(d, -1e12);

    // The 1, 0, 1 order makes every value differ from the one before, so each read proves that the
    // value changed.
    for (int control : {5, 7, 8}) {
        for (int v : {1, 0, 1}) {
            ASSERT_EQ(SetCtrlVal(panel, control, v), RTE_SUCCESS);
            EXPECT_EQ(intOf(control, ATTR_CTRL_VAL), v) << control;
        }
    }
    // The loop leaves control 7 at 1, so its button now shows the on text.
    EXPECT_EQ(static_cast<QAbstractButton *>(bodyOf(panel, 7))->text(), QString::fromUtf8("켜짐"));
    EXPECT_TRUE(seenEvents().empty());  // values set by the program are not the user's commits
}

TEST_F(Controls, TextMessageWithoutWidthGrowsWithItsTextAndFont) {
    // A second panel, separate from the fixture's, which is discarded at the end of this test.
    const int plain = LoadPanel(0, "ui_test.pnl", 2);  // its message has no width in the file
    const std::string message = cp949("프로그램을 시작합니다...");
    ASSERT_EQ(SetCtrlVal(plain, 2, message.c_str()), RTE_SUCCESS);
    QWidget *label = bodyOf(plain, 2);
    // fits() measures the same text in the label's current font, so it can be checked again after
    // the font grows.
    const auto fits = [&] {
        return label->width() >= label->fontMetrics().horizontalAdvance(
                                     QString::fromUtf8("프로그램을 시작합니다..."));
    };
    EXPECT_TRUE(fits());
    // A larger point size widens the text; the label must grow with it without the text being set
    // again.
    SetCtrlAttribute(plain, 2, ATTR_TEXT_POINT_SIZE, 20);
    EXPECT_TRUE(fits());
    // A width the program sets holds, whatever the text.
    SetCtrlAttribute(plain, 2, ATTR_WIDTH, 30);
    SetCtrlVal(plain, 2, message.c_str());
    // The width of 30 set by the program stays 30 after the text is set again, although the text
    // is far wider.
    EXPECT_EQ(label->width(), 30);
    DiscardPanel(plain);
}

TEST_F(Controls, WrongTypesAndKindsWithoutValueAreRefused) {
    int i;
    double d;
    char buffer[10];
    EXPECT_EQ(GetCtrlVal(panel, 3, &i), RTE_ERR_TYPE_MISMATCH);  // a text: the String variant
    EXPECT_EQ(GetCtrlAttribute(panel, 3, ATTR_CTRL_VAL, &i), RTE_ERR_TYPE_MISMATCH);
    // Control 4 holds a double, so reading it as a string is refused by type.
    EXPECT_EQ(GetCtrlValString(panel, 4, buffer, sizeof buffer), RTE_ERR_TYPE_MISMATCH);
    EXPECT_EQ(GetCtrlAttributeString(panel, 3, ATTR_LEFT, buffer, sizeof buffer),
              RTE_ERR_TYPE_MISMATCH);
    EXPECT_EQ(GetCtrlAttribute(panel, 3, ATTR_TEXT_FONT, &i), RTE_ERR_TYPE_MISMATCH);
    EXPECT_EQ(SetCtrlVal(panel, 6, 1), RTE_ERR_INVALID_ATTRIBUTE);  // a button has no value
    EXPECT_EQ(GetCtrlVal(panel, 9, &d), RTE_ERR_INVALID_ATTRIBUTE);
    EXPECT_EQ(GetCtrlAttribute(panel, 4, ATTR_ENABLED, &i), RTE_ERR_INVALID_ATTRIBUTE);
    // A number that is no attribute at all gives the same code as an attribute that this kind of
    // control lacks.
    EXPECT_EQ(GetCtrlAttribute(panel, 3, 12345, &i), RTE_ERR_INVALID_ATTRIBUTE);
    EXPECT_EQ(SetCtrlAttribute(panel, 3, ATTR_CTRL_STYLE, 170), RTE_ERR_INVALID_ATTRIBUTE);
    EXPECT_EQ(GetCtrlVal(panel, 99, &i), RTE_ERR_INVALID_CONTROL);
    EXPECT_EQ(GetCtrlVal(9999, 3, &i), RTE_ERR_INVALID_PANEL);
    // A size of 0 leaves no room even for the terminator.
    EXPECT_EQ(GetCtrlValString(panel, 3, buffer, 0), RTE_ERR_INVALID_ARGUMENT);
}

TEST_F(Controls, EntryLengthIsCountedInCp949Bytes) {
    // Nine bytes: four Hangul syllables (8 bytes) and no half of a fifth.
    ASSERT_EQ(SetCtrlVal(panel, 3, cp949("가나다라마바").c_str()), RTE_SUCCESS);
    EXPECT_EQ(text(3), cp949("가나다라"));

    auto *edit = static_cast<QLineEdit *>(bodyOf(panel, 3));
    DisplayPanel(panel);
    edit->setFocus();
    SetCtrlVal(panel, 3, "");
    QTest::keyClicks(edit, QStringLiteral("abcdefghijkl"));
    // Typed keys stop at the ninth byte: of twelve letters only the first nine go in.
    EXPECT_EQ(text(3), "abcdefghi");
    SetCtrlVal(panel, 3, "abcdefgh");
    // The caret moves to the end without selecting, so the commit below lands after the eight
    // letters.
    edit->end(false);
    // A syllable committed by the input method: 2 more bytes would make 10.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("가"));
    QCoreApplication::sendEvent(edit, &commit);
    EXPECT_EQ(text(3), "abcdefgh");
    QTest::keyClicks(edit, QStringLiteral("z"));
    // One byte was still free, so a single ASCII key fits where the two-byte syllable did not.
    EXPECT_EQ(text(3), "abcdefghz");

    // A lower limit cuts the text already there; 0 lifts the limit.
    ASSERT_EQ(SetCtrlAttribute(panel, 3, ATTR_MAX_ENTRY_LENGTH, 3), RTE_SUCCESS);
    EXPECT_EQ(text(3), "abc");
    ASSERT_EQ(SetCtrlAttribute(panel, 3, ATTR_MAX_ENTRY_LENGTH, 0), RTE_SUCCESS);
    ASSERT_EQ(SetCtrlVal(panel, 3, cp949("가나다라마바사아자차카타파하").c_str()), RTE_SUCCESS);
    EXPECT_EQ(text(3), cp949("가나다라마바사아자차카타파하"));
    // A value read into a small buffer is cut at a character, never inside one.
    EXPECT_EQ(text(3, ATTR_CTRL_VAL, 6), cp949("가나"));
}

TEST_F(Controls, GeometryLabelAndVisibility) {
    const struct {
        int attribute, value;
    } cases[] = {{ATTR_LEFT, 33}, {ATTR_TOP, 77}, {ATTR_WIDTH, 140}, {ATTR_HEIGHT, 27}};
    // Controls of several kinds get the same four values, and each read must return what was set.
    for (int control : {3, 4, 5, 10, 12, 13}) {
        for (const auto &c : cases) {
            ASSERT_EQ(SetCtrlAttribute(panel, control, c.attribute, c.value), RTE_SUCCESS);
            EXPECT_EQ(intOf(control, c.attribute), c.value) << control << " " << c.attribute;
        }
        // QRect takes x, y, width and height, so left 33 and top 77 become x and y.
        EXPECT_EQ(bodyOf(panel, control)->geometry(), QRect(33, 77, 140, 27)) << control;
    }
    // The label sits above the body and follows it; it is not part of the control's size.
    ASSERT_EQ(SetCtrlAttribute(panel, 3, ATTR_LABEL_TEXT, cp949("새 이름").c_str()), RTE_SUCCESS);
    EXPECT_EQ(text(3, ATTR_LABEL_TEXT), cp949("새 이름"));

    EXPECT_EQ(intOf(3, ATTR_VISIBLE), 1);
    ASSERT_EQ(SetCtrlAttribute(panel, 3, ATTR_VISIBLE, 0), RTE_SUCCESS);
    EXPECT_EQ(intOf(3, ATTR_VISIBLE), 0);
    // A widget of a window that is not shown is never visible, so the panel is displayed first;
    // control 4 then proves the check can come out true.
    DisplayPanel(panel);
    EXPECT_FALSE(bodyOf(panel, 3)->isVisible());
    EXPECT_TRUE(bodyOf(panel, 4)->isVisible());

    ASSERT_EQ(SetCtrlAttribute(panel, 6, ATTR_DIMMED, 1), RTE_SUCCESS);
    EXPECT_EQ(intOf(6, ATTR_DIMMED), 1);
    // Dimmed shows as a disabled widget.
    EXPECT_FALSE(bodyOf(panel, 6)->isEnabled());
    // A negative width is refused rather than clamped.
    EXPECT_EQ(SetCtrlAttribute(panel, 3, ATTR_WIDTH, -5), RTE_ERR_INVALID_ARGUMENT);
}

TEST_F(Controls, FontAndJustification) {
    ASSERT_EQ(SetCtrlAttribute(panel, 3, ATTR_TEXT_FONT, "NanumBarunGothic"), RTE_SUCCESS);
    const struct {
        int attribute, value;
    } cases[] = {{ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1},      {ATTR_TEXT_ITALIC, 1},
                 {ATTR_TEXT_UNDERLINE, 1},   {ATTR_TEXT_STRIKEOUT, 1}, {ATTR_TEXT_BOLD, 0}};
    for (const auto &c : cases) {
        ASSERT_EQ(SetCtrlAttribute(panel, 3, c.attribute, c.value), RTE_SUCCESS);
        EXPECT_EQ(intOf(3, c.attribute), c.value) << c.attribute;
    }
    EXPECT_EQ(text(3, ATTR_TEXT_FONT), "NanumBarunGothic");
    const QFont f = bodyOf(panel, 3)->font();
    EXPECT_EQ(f.pointSize(), 14);
    EXPECT_TRUE(f.italic() && f.underline() && f.strikeOut() && !f.bold());

    for (int control : {2, 3, 12}) {
        // Left comes last, so every control ends left-justified, which the alignment check on
        // control 3 relies on.
        for (int j : {JUSTIFY_RIGHT, JUSTIFY_CENTER, JUSTIFY_LEFT}) {
            ASSERT_EQ(SetCtrlAttribute(panel, control, ATTR_TEXT_JUSTIFY, j), RTE_SUCCESS);
            EXPECT_EQ(intOf(control, ATTR_TEXT_JUSTIFY), j) << control;
        }
    }
    // Only the horizontal bits are compared, whatever vertical alignment the widget keeps.
    EXPECT_EQ(static_cast<QLineEdit *>(bodyOf(panel, 3))->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    EXPECT_EQ(SetCtrlAttribute(panel, 3, ATTR_TEXT_JUSTIFY, 7), RTE_ERR_INVALID_ARGUMENT);
    int v;
    // The numeric control has no justification attribute.
    EXPECT_EQ(GetCtrlAttribute(panel, 4, ATTR_TEXT_JUSTIFY, &v), RTE_ERR_INVALID_ATTRIBUTE);
}

TEST_F(Controls, CaretScrollAndFirstVisibleLine) {
    DisplayPanel(panel);
    // Limit 0 lets the whole 29-character text in, and the width of 80 makes it overflow so the
    // entry has to scroll.
    SetCtrlAttribute(panel, 3, ATTR_MAX_ENTRY_LENGTH, 0);
    SetCtrlAttribute(panel, 3, ATTR_WIDTH, 80);
    const std::string longText = cp949("가나다라마바사아자차카타파하 가나다라마바사아자차카타파하");
    SetCtrlVal(panel, 3, longText.c_str());
    auto *edit = static_cast<QLineEdit *>(bodyOf(panel, 3));
    edit->setFocus();

    ASSERT_EQ(SetCtrlAttribute(panel, 3, ATTR_CARET_OFFSET, 5), RTE_SUCCESS);
    EXPECT_EQ(intOf(3, ATTR_CARET_OFFSET), 5);  // characters, not bytes
    SetCtrlAttribute(panel, 3, ATTR_CARET_OFFSET, 0);
    edit->repaint();
    // With the caret at 0 and a repaint, the view is scrolled fully to the left.
    EXPECT_EQ(intOf(3, ATTR_HSCROLL_OFFSET), 0);
    SetCtrlAttribute(panel, 3, ATTR_CARET_OFFSET, static_cast<int>(edit->text().size()));
    edit->repaint();  // Qt scrolls a one-line entry as it paints
    const int scrolled = intOf(3, ATTR_HSCROLL_OFFSET);
    const int textWidth = edit->fontMetrics().horizontalAdvance(edit->text());
    // The scroll must hide more than the text width less the 80-pixel view and less than the whole
    // text; for a 400-pixel text, e.g., between 320 and 400.
    EXPECT_GT(scrolled, textWidth - 80);
    EXPECT_LT(scrolled, textWidth);

    std::string lines;
    for (int i = 0; i < 30; ++i) lines += "line " + std::to_string(i) + "\n";
    SetCtrlVal(panel, 12, lines.c_str());
    ASSERT_EQ(SetCtrlAttribute(panel, 12, ATTR_FIRST_VISIBLE_LINE, 7), RTE_SUCCESS);
    EXPECT_EQ(intOf(12, ATTR_FIRST_VISIBLE_LINE), 7);
    auto *box = static_cast<QPlainTextEdit *>(bodyOf(panel, 12));
    // The block under a point near the viewport's top-left corner is the first one shown.
    EXPECT_EQ(box->cursorForPosition(QPoint(5, 5)).block().blockNumber(), 7);
    ASSERT_EQ(SetCtrlAttribute(panel, 12, ATTR_CARET_OFFSET, 14),
              RTE_SUCCESS);  // "line 0\nline 1\n"
    EXPECT_EQ(intOf(12, ATTR_CARET_OFFSET), 14);
    // Offset 14 is just past the second break (two lines of 7 characters each), which is the start
    // of block 2.
    EXPECT_EQ(box->textCursor().blockNumber(), 2);

    // One 300-character line with no breaks, for the horizontal scroll offset.
    SetCtrlVal(panel, 12, std::string(300, 'w').c_str());
    ASSERT_EQ(SetCtrlAttribute(panel, 12, ATTR_HSCROLL_OFFSET, 40), RTE_SUCCESS);
    EXPECT_EQ(intOf(12, ATTR_HSCROLL_OFFSET), 40);
}

TEST_F(Controls, NumericRangeRefusesProgramValuesOutsideAndMovesTheValueIntoANewOne) {
    ASSERT_EQ(SetCtrlAttribute(panel, 4, ATTR_MIN_VALUE, 0.0), RTE_SUCCESS);
    ASSERT_EQ(SetCtrlAttribute(panel, 4, ATTR_MAX_VALUE, 10.0), RTE_SUCCESS);
    double d = 0;
    // NaN is beyond neither end by any comparison, yet it must be refused like the two values
    // outside.
    for (double outside : {10.5, -0.5, std::nan("")}) {
        EXPECT_EQ(SetCtrlVal(panel, 4, outside), RTE_ERR_INVALID_ARGUMENT) << outside;
        GetCtrlVal(panel, 4, &d);
        EXPECT_EQ(d, 1.5);  // the file's value stays
    }
    EXPECT_EQ(SetCtrlVal(panel, 4, 10), RTE_SUCCESS);  // the ends are inside
    // A range that leaves the value outside moves it to the nearest end.
    ASSERT_EQ(SetCtrlAttribute(panel, 4, ATTR_MAX_VALUE, 4.0), RTE_SUCCESS);
    GetCtrlVal(panel, 4, &d);
    // The value 10 set just above is moved to the new maximum of 4, and the widget shows the same
    // value.
    EXPECT_EQ(d, 4.0);
    EXPECT_EQ(static_cast<QDoubleSpinBox *>(bodyOf(panel, 4))->value(), 4.0);
    // A minimum of 5 above the maximum of 4 is refused, and the reads below show that neither end
    // changed.
    EXPECT_EQ(SetCtrlAttribute(panel, 4, ATTR_MIN_VALUE, 5.0), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(SetCtrlAttribute(panel, 4, ATTR_MAX_VALUE, std::nan("")), RTE_ERR_INVALID_ARGUMENT);
    GetCtrlAttribute(panel, 4, ATTR_MIN_VALUE, &d);
    EXPECT_EQ(d, 0.0);
    GetCtrlAttribute(panel, 4, ATTR_MAX_VALUE, &d);
    EXPECT_EQ(d, 4.0);
    // Neither the refused values nor the move into the new range count as the user's events.
    EXPECT_TRUE(seenEvents().empty());
}

// Word wrap shows a long line on several rows; for the program it stays one line.
TEST_F(Controls, WrappedTextBoxLinesStillEndAtLineBreaks) {
    DisplayPanel(panel);
    auto *box = static_cast<QPlainTextEdit *>(bodyOf(panel, 12));
    EXPECT_EQ(intOf(12, ATTR_WORD_WRAP), 0);
    std::string words;
    for (int i = 0; i < 40; ++i) words += "word ";
    // Two lines of forty "word " each, 200 characters apiece, joined by one break.
    ASSERT_EQ(SetCtrlVal(panel, 12, (words + "\n" + words).c_str()), RTE_SUCCESS);
    ASSERT_EQ(SetCtrlAttribute(panel, 12, ATTR_WORD_WRAP, 1), RTE_SUCCESS);
    EXPECT_EQ(intOf(12, ATTR_WORD_WRAP), 1);
    box->repaint();
    // lineCount of the first block counts the rows drawn; above 1 means the wrap took effect at
    // the repaint.
    EXPECT_GT(box->document()->firstBlock().lineCount(), 1);
    int lines = 0;
    ASSERT_EQ(GetNumTextBoxLines(panel, 12, &lines), RTE_SUCCESS);
    EXPECT_EQ(lines, 2);
    ASSERT_EQ(SetCtrlAttribute(panel, 12, ATTR_FIRST_VISIBLE_LINE, 1), RTE_SUCCESS);
    EXPECT_EQ(intOf(12, ATTR_FIRST_VISIBLE_LINE), 1);
    EXPECT_EQ(box->cursorForPosition(QPoint(5, 5)).block().blockNumber(), 1);
    ASSERT_EQ(SetCtrlAttribute(panel, 12, ATTR_WORD_WRAP, 0), RTE_SUCCESS);
    box->repaint();
    // Turning the wrap off brings the first line back to one row.
    EXPECT_EQ(box->document()->firstBlock().lineCount(), 1);
}

TEST_F(Controls, NewCtrlMakesEveryStyleAndDiscardCtrlRemovesIt) {
    const int styles[] = {CTRL_STRING,  CTRL_STRING_LS, CTRL_TEXT_BOX,       CTRL_TEXT_BOX_LS,
                          CTRL_TIMER,   CTRL_TABLE,     CTRL_TABLE_LS,       CTRL_TEXT_MSG,
                          CTRL_NUMERIC, CTRL_CHECK_BOX, CTRL_COMMAND_BUTTON, CTRL_BINARY_SWITCH,
                          CTRL_LED,     CTRL_CANVAS,    CTRL_DECORATION};
    std::vector<int> made;
    for (int style : styles) {
        const int id = NewCtrl(panel, style, cp949("이름").c_str(), 20, 30);
        ASSERT_GT(id, 13) << style;  // above every identifier of the panel file
        EXPECT_EQ(intOf(id, ATTR_CTRL_STYLE), style);
        EXPECT_EQ(intOf(id, ATTR_TOP), 20);
        EXPECT_EQ(intOf(id, ATTR_LEFT), 30);
        EXPECT_EQ(text(id, ATTR_LABEL_TEXT), cp949("이름"));
        for (int other : made) EXPECT_NE(other, id);
        made.push_back(id);
    }
    // A style that is not in the list is refused.
    EXPECT_EQ(NewCtrl(panel, 4242, "", 0, 0), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(NewCtrl(9999, CTRL_TIMER, "", 0, 0), RTE_ERR_INVALID_PANEL);
    for (int id : made) {
        ASSERT_EQ(DiscardCtrl(panel, id), RTE_SUCCESS);
        int v;
        EXPECT_EQ(GetCtrlAttribute(panel, id, ATTR_CTRL_STYLE, &v), RTE_ERR_INVALID_CONTROL);
    }
    // A discarded identifier stays invalid, so discarding it a second time is refused.
    EXPECT_EQ(DiscardCtrl(panel, made.front()), RTE_ERR_INVALID_CONTROL);
    // A timer made by NewCtrl starts enabled with a one-second interval.
    const int timer = NewCtrl(panel, CTRL_TIMER, "", 0, 0);
    EXPECT_EQ(intOf(timer, ATTR_ENABLED), 1);
}

}  // namespace
