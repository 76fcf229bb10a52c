// SPDX-License-Identifier: MIT
// Metafonts measure Korean text as the controls draw it: non-zero, the same every time, wider
// for longer text, and in the font of the latest definition of the name.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <string>
#include <vector>

#include "korean_text.h"
#include "panel_widgets.h"
#include "rte.h"

using zeb_test::cp949;

namespace {

// Both fields start at -1, so a call that fails and leaves them unwritten shows up as a negative
// size rather than a plausible zero.
struct Size {
    int height = -1;
    int width = -1;
};

// A non-zero return is recorded as a test failure with the text attached, but the test goes on,
// and the returned Size holds whatever the call wrote, or -1.
Size measure(const std::string &text, const char *font) {
    Size s;
    EXPECT_EQ(GetTextDisplaySize(text.c_str(), font, &s.height, &s.width), 0) << text;
    return s;
}

}  // namespace

TEST(TextMetrics, KoreanTextIsMeasuredConsistently) {
    // ASSERT stops the test here, so the comparisons below never run against a name that was not
    // defined.
    ASSERT_EQ(CreateMetaFont("Measure", "NanumGothic", 12, 0, 0, 0, 0), 0);
    const Size shortText = measure(cp949(u8"한글"), "Measure");
    const Size again = measure(cp949(u8"한글"), "Measure");
    const Size longer = measure(cp949(u8"한글 입력기"), "Measure");
    EXPECT_GT(shortText.height, 0);
    EXPECT_GT(shortText.width, 0);
    // Measuring the same text twice must give identical numbers, so nothing kept between calls may
    // shift a result.
    EXPECT_EQ(again.width, shortText.width);
    EXPECT_EQ(again.height, shortText.height);
    EXPECT_GT(longer.width, shortText.width);
    EXPECT_EQ(longer.height, shortText.height) << "one line, one height";
    // The empty text has no width but still a positive height, the height of one line in this
    // font.
    EXPECT_EQ(measure("", "Measure").width, 0);
    EXPECT_GT(measure("", "Measure").height, 0);
}

TEST(TextMetrics, RedefiningTheNameChangesTheFont) {
    ASSERT_EQ(CreateMetaFont("Redefined", "NanumGothic", 10, 0, 0, 0, 0), 0);
    const Size small = measure(cp949(u8"가나다라마바사"), "Redefined");
    // Same name, double the point size: the second definition must replace the first for later
    // measurements.
    ASSERT_EQ(CreateMetaFont("Redefined", "NanumGothic", 20, 0, 0, 0, 0), 0);
    const Size large = measure(cp949(u8"가나다라마바사"), "Redefined");
    EXPECT_GT(large.height, small.height);
    EXPECT_GT(large.width, small.width);
    // Back to the first definition: the same numbers as at first.
    ASSERT_EQ(CreateMetaFont("Redefined", "NanumGothic", 10, 0, 0, 0, 0), 0);
    const Size back = measure(cp949(u8"가나다라마바사"), "Redefined");
    // Equal numbers show that nothing of the 20-point definition is left once the name is defined
    // again at 10 points.
    EXPECT_EQ(back.width, small.width);
    EXPECT_EQ(back.height, small.height);
}

TEST(TextMetrics, ManyDifferentTextsAreEachMeasuredRight) {
    // More texts than the metafont remembers widths for, twice over: each text keeps its own
    // width, and a longer text is wider.
    ASSERT_EQ(CreateMetaFont("Many", "NanumGothic", 9, 0, 0, 0, 0), 0);
    std::vector<int> first;
    std::string text;
    // The n-th round measures a text of n 'x' characters and stores its width in first[n - 1];
    // each width must be strictly above the one before, e.g. first[1] for "xx" above first[0] for
    // "x".
    for (int n = 1; n <= 1100; ++n) {
        text += 'x';
        first.push_back(measure(text, "Many").width);
        if (n > 1) {
            ASSERT_GT(first[n - 1], first[n - 2]) << n;
        }
    }
    text.clear();
    // The second pass builds the same texts again from empty and must get back each stored width
    // exactly, after all 1100 texts of the first pass were measured in between.
    for (int n = 1; n <= 1100; ++n) {
        text += 'x';
        ASSERT_EQ(measure(text, "Many").width, first[n - 1]) << n;
    }
}

TEST(TextMetrics, MatchesTheTextAControlDrawsInTheSameFont) {
    const int panel = NewPanel(0, "metrics", 100, 100, 200, 400);
    ASSERT_GT(panel, 0);
    const int control = NewCtrl(panel, CTRL_STRING, "", 10, 10);
    ASSERT_GT(control, 0);
    ASSERT_EQ(SetCtrlAttribute(panel, control, ATTR_TEXT_FONT, "NanumGothic"), 0);
    ASSERT_EQ(SetCtrlAttribute(panel, control, ATTR_TEXT_POINT_SIZE, 14), 0);
    ASSERT_EQ(SetCtrlAttribute(panel, control, ATTR_TEXT_BOLD, 1), 0);
    ASSERT_EQ(SetCtrlAttribute(panel, control, ATTR_TEXT_ITALIC, 1), 0);
    ASSERT_EQ(SetCtrlVal(panel, control, cp949(u8"한글과 Latin").c_str()), 0);
    ASSERT_EQ(DisplayPanel(panel), 0);

    const QLineEdit *edit = zeb_test::findOnWindow<QLineEdit>("metrics");
    ASSERT_NE(edit, nullptr);
    // Confirms that the CP949 value reached the widget as the original Unicode text before the
    // widget's metrics serve as the reference.
    ASSERT_EQ(edit->text(), QString::fromUtf8(u8"한글과 Latin"));

    // Point size 14 and the next two arguments at 1 pair with the control's 14-point bold italic
    // font set above; the comparisons below hold only if both describe the same font.
    ASSERT_EQ(CreateMetaFont("AsControl", "NanumGothic", 14, 1, 1, 0, 0), 0);
    const Size s = measure(cp949(u8"한글과 Latin"), "AsControl");
    // Width is compared with Qt's advance of the whole shown text, and height with the font's line
    // height.
    EXPECT_EQ(s.width, edit->fontMetrics().horizontalAdvance(edit->text()));
    EXPECT_EQ(s.height, edit->fontMetrics().height());
    DiscardPanel(panel);
}

TEST(TextMetrics, BadRequestsGiveNegativeCodes) {
    int h = 0, w = 0;
    EXPECT_LT(GetTextDisplaySize("text", "NeverDefined", &h, &w), 0);
    EXPECT_LT(GetTextDisplaySize(nullptr, "Measure", &h, &w), 0);
    EXPECT_LT(CreateMetaFont("", "NanumGothic", 12, 0, 0, 0, 0), 0);
    EXPECT_LT(CreateMetaFont(nullptr, "NanumGothic", 12, 0, 0, 0, 0), 0);
    // A refused redefinition keeps the earlier one.
    ASSERT_EQ(CreateMetaFont("Kept", "NanumGothic", 12, 0, 0, 0, 0), 0);
    const Size before = measure(cp949(u8"한글"), "Kept");
    // Size 0 is refused, and the name goes on measuring as the 12-point definition made just
    // before.
    EXPECT_LT(CreateMetaFont("Kept", "NanumGothic", 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(measure(cp949(u8"한글"), "Kept").width, before.width);
}
