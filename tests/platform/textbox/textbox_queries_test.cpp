// SPDX-License-Identifier: MIT
// Text-box queries agree with the text box on screen: a line is what the widget draws on one
// row (a line break ends it, width never does), offsets are the widget's cursor positions, and
// line texts come back as CP949 cut only between characters.
#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstring>
#include <string>
#include <vector>

#include "korean_text.h"
#include "panel_widgets.h"
#include "rte.h"

using zeb_test::cp949;

namespace {

constexpr char kTitle[] = "text box queries";

class TextBoxQueries : public ::testing::Test {
protected:
    void SetUp() override {
        panel = NewPanel(0, kTitle, 100, 100, 300, 400);
        ASSERT_GT(panel, 0);
        box = zeb_test::newSizedCtrl(panel, CTRL_TEXT_BOX, 10, 20, 200, 150);
        ASSERT_GT(box, 0);
        ASSERT_EQ(DisplayPanel(panel), 0);
        edit = zeb_test::findOnWindow<QPlainTextEdit>(kTitle);
        ASSERT_NE(edit, nullptr);
    }
    void TearDown() override { DiscardPanel(panel); }

    int numLines() {
        int n = -1;
        EXPECT_EQ(GetNumTextBoxLines(panel, box, &n), 0);
        return n;
    }
    int lineOf(int offset) {
        int index = -1;
        EXPECT_EQ(GetTextBoxLineIndexFromOffset(panel, box, offset, &index), 0) << offset;
        return index;
    }
    int offsetOf(int line) {
        int offset = -1;
        EXPECT_EQ(GetTextBoxLineOffset(panel, box, line, &offset), 0) << line;
        return offset;
    }
    std::string line(int index) {
        char buffer[256];
        EXPECT_EQ(GetTextBoxLine(panel, box, index, buffer, sizeof buffer), 0) << index;
        return buffer;
    }
    // Where the text box draws its cursor when it stands at `offset`.
    QRect cursorRectAt(int offset) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(offset);
        return edit->cursorRect(cursor);
    }

    int panel = 0;
    int box = 0;
    QPlainTextEdit *edit = nullptr;
};

}  // namespace

TEST_F(TextBoxQueries, LinesAreTheRowsTheTextBoxDraws) {
    const std::string text =
        cp949(u8"첫째 줄\n둘째\n\n마지막 줄은 상자보다 훨씬 넓어서 오른쪽으로 넘치지만 한 줄이다");
    ASSERT_EQ(SetCtrlVal(panel, box, text.c_str()), 0);
    ASSERT_EQ(numLines(), 4);
    const std::vector<int> starts = {0, 5, 8, 9};  // a line break counts as one character
    const std::vector<std::string> texts = {
        cp949(u8"첫째 줄"), cp949(u8"둘째"), "",
        cp949(u8"마지막 줄은 상자보다 훨씬 넓어서 오른쪽으로 넘치지만 한 줄이다")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(offsetOf(i), starts[i]);
        EXPECT_EQ(line(i), texts[i]);
    }
    // Every caret position is on the row of the line the query names, and rows go down by line.
    const int length = static_cast<int>(edit->toPlainText().size());
    for (int offset = 0; offset <= length; ++offset) {
        const int index = lineOf(offset);
        EXPECT_EQ(cursorRectAt(offset).top(), cursorRectAt(starts[index]).top()) << offset;
    }
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(cursorRectAt(starts[i]).top(), cursorRectAt(starts[i - 1]).top()) << i;
    // The long line really is wider than the box, and still one row.
    EXPECT_GT(cursorRectAt(length).left(), edit->viewport()->width());
}

TEST_F(TextBoxQueries, EdgesOfTheText) {
    struct Case {
        std::string text;
        int lines;
        int offset;     // an offset to look up
        int lineIndex;  // the line it is on
    };
    const Case cases[] = {
        {"", 0, 0, 0},                // an empty text box has no lines
        {"a\n", 2, 2, 1},             // a final line break starts an empty last line
        {cp949(u8"한 줄"), 1, 3, 0},  // the offset after the last character
        {"ab\ncd", 2, 99, 1},         // past the end: the last line
    };
    for (const auto &c : cases) {
        ASSERT_EQ(SetCtrlVal(panel, box, c.text.c_str()), 0);
        EXPECT_EQ(numLines(), c.lines) << c.text;
        EXPECT_EQ(lineOf(c.offset), c.lineIndex) << c.text;
    }
}

TEST_F(TextBoxQueries, LineCopyIsCutBetweenCharacters) {
    ASSERT_EQ(SetCtrlVal(panel, box, cp949(u8"한글날 기념\n둘").c_str()), 0);
    char buffer[8];
    std::memset(buffer, 'X', sizeof buffer);
    ASSERT_EQ(GetTextBoxLine(panel, box, 0, buffer, 6), 0);
    EXPECT_EQ(std::string(buffer),
              cp949(u8"한글"));  // 5 bytes of room: the third character would be split
    EXPECT_EQ(buffer[6], 'X') << "wrote past the given size";
}

TEST_F(TextBoxQueries, BadRequestsAreRefused) {
    ASSERT_EQ(SetCtrlVal(panel, box, "one\ntwo"), 0);
    int value = 0;
    char buffer[16] = "old";
    EXPECT_LT(GetTextBoxLineOffset(panel, box, 2, &value), 0);
    EXPECT_LT(GetTextBoxLineOffset(panel, box, -1, &value), 0);
    EXPECT_LT(GetTextBoxLineIndexFromOffset(panel, box, -1, &value), 0);
    EXPECT_LT(GetTextBoxLine(panel, box, 5, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "") << "a refused line leaves no stale text";
    EXPECT_LT(GetNumTextBoxLines(panel, box, nullptr), 0);
    EXPECT_LT(GetNumTextBoxLines(panel, 999, &value), 0);
    EXPECT_LT(GetNumTextBoxLines(-5, box, &value), 0);
    const int other = NewCtrl(panel, CTRL_STRING, "", 200, 20);
    ASSERT_GT(other, 0);
    EXPECT_LT(GetNumTextBoxLines(panel, other, &value), 0) << "not a text box";
}
