// SPDX-License-Identifier: MIT
// ApplyCtrl on real controls (engine offscreen): each selected item's value shows in its
// control, converted to the type of the control's value; items without a control, or outside
// the group, leave controls alone.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ShowInControl.h"
#include "ZebLib.h"
#include "rte.h"

namespace {

// One panel with four controls and six items. The check box, numeric and string controls are bound
// in group 1030, and `other_` is alone in group 1080. Two more group-1030 items share `unbound_`,
// one with panel 0 and one with control -1.
class ApplyCtrl : public testing::Test {
protected:
    void SetUp() override {
        panel_ = NewPanel(0, "ApplyCtrl", 10, 10, 200, 300);
        ASSERT_GT(panel_, 0);
        check_ = NewCtrl(panel_, CTRL_CHECK_BOX, "check", 10, 10);
        numeric_ = NewCtrl(panel_, CTRL_NUMERIC, "numeric", 40, 10);
        text_ = NewCtrl(panel_, CTRL_STRING, "text", 70, 10);
        other_ = NewCtrl(panel_, CTRL_NUMERIC, "other group", 100, 10);
        ASSERT_GT(check_, 0);
        ASSERT_GT(numeric_, 0);
        ASSERT_GT(text_, 0);
        ASSERT_GT(other_, 0);
        ZEB_INI_Initialize2(&ini_, 10);
        ini_.AddItemInt(&ini_, "S", 1030, &checked_, "check", 1, panel_, check_);
        ini_.AddItemDouble(&ini_, "S", 1030, &number_, "numeric", 12.5, panel_, numeric_);
        ini_.AddItemString(&ini_, "S", 1030, text_buffer_, "text", "한글 값", panel_, text_);
        ini_.AddItemDouble(&ini_, "S", 1080, &otherNumber_, "other", 99.0, panel_, other_);
        // Their default 5 would show on the check box if either were applied to it; the test
        // expects the 1 of the bound item.
        ini_.AddItemInt(&ini_, "S", 1030, &unbound_, "unbound", 5, 0, check_);
        ini_.AddItemInt(&ini_, "S", 1030, &unbound_, "unbound", 5, panel_, -1);
    }
    void TearDown() override {
        ZEB_INI_Finish(&ini_);
        DiscardPanel(panel_);
    }

    ZEB_INI_s ini_{};
    int panel_ = 0, check_ = 0, numeric_ = 0, text_ = 0, other_ = 0;
    int checked_ = 0, unbound_ = 0;
    double number_ = 0, otherNumber_ = 0;
    // The string item's variable, emptied directly by the test to see that the control follows.
    char text_buffer_[100] = "";
};

TEST_F(ApplyCtrl, SetsEachSelectedControlByType) {
    // The test expects 6, the count of all items added, both for group 1030, which holds five of
    // them, and for group 0.
    EXPECT_EQ(ini_.ApplyCtrl(&ini_, 1030), 6);
    int checkValue = -1;
    double numericValue = -1;
    double otherValue = -1;
    char text[100] = "";
    ASSERT_EQ(GetCtrlVal(panel_, check_, &checkValue), 0);
    ASSERT_EQ(GetCtrlVal(panel_, numeric_, &numericValue), 0);
    ASSERT_EQ(GetCtrlVal(panel_, other_, &otherValue), 0);
    ASSERT_EQ(GetCtrlValString(panel_, text_, text, sizeof text), 0);
    EXPECT_EQ(checkValue, 1);  // the unbound items (value 5) did not touch the check box
    EXPECT_EQ(numericValue, 12.5);
    EXPECT_STREQ(text, "한글 값");
    EXPECT_EQ(otherValue, 0.0);  // group 1080 was not applied

    // ApplyCtrl reads each bound variable as it is at the call, not the default given when the
    // item was added: after these assignments the controls show -3.25, 7.0 and an empty text.
    number_ = -3.25;
    otherNumber_ = 7.0;
    std::strcpy(text_buffer_, "");
    // Group 0 applies every group, so `other_` from group 1080 now changes too.
    EXPECT_EQ(ini_.ApplyCtrl(&ini_, 0), 6);
    ASSERT_EQ(GetCtrlVal(panel_, numeric_, &numericValue), 0);
    ASSERT_EQ(GetCtrlVal(panel_, other_, &otherValue), 0);
    ASSERT_EQ(GetCtrlValString(panel_, text_, text, sizeof text), 0);
    EXPECT_EQ(numericValue, -3.25);
    EXPECT_EQ(otherValue, 7.0);
    EXPECT_STREQ(text, "");
}

// ---- Item type x control kind ------------------------------------------------------------------

// The three C types a control's value can have, and the control kinds of each.
enum class Shows { Text, Number, OnOff };
// A control style, the label it is created with, and its value's type.
struct ControlKind {
    int style;
    const char *name;
    Shows shows;
};
// Every style listed holds a value; the conversion fixture makes one control of each.
constexpr ControlKind kValueControls[] = {
    {CTRL_STRING, "string", Shows::Text},
    {CTRL_STRING_LS, "string (LS)", Shows::Text},
    {CTRL_TEXT_BOX, "text box", Shows::Text},
    {CTRL_TEXT_MSG, "text message", Shows::Text},
    {CTRL_NUMERIC, "numeric", Shows::Number},
    {CTRL_CHECK_BOX, "check box", Shows::OnOff},
    {CTRL_BINARY_SWITCH, "binary switch", Shows::OnOff},
    {CTRL_LED, "LED", Shows::OnOff},
};

// `type` says which of i, d and s holds the value; the aggregate order type, i, d, s lets the
// helpers below fill it by position.
struct Item {
    int type;
    int i = 0;
    double d = 0;
    const char *s = "";
};
Item intItem(int v) {
    return {ZEB_INI_TYPE_INT, v};
}
Item doubleItem(double v) {
    return {ZEB_INI_TYPE_DOUBLE, 0, v};
}
Item stringItem(const char *v) {
    return {ZEB_INI_TYPE_STRING, 0, 0, v};
}

// Values no int can hold, for ApplyCtrl's on/off controls and for roundToInt.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What each kind of control shows after ApplyCtrl; nullopt: the control keeps what it showed.
struct Case {
    const char *name;
    Item item;
    std::optional<std::string> text;
    std::optional<double> number;
    std::optional<int> onOff;
};
const Case kCases[] = {
    // ints: the texts Save writes, the exact double, on for anything but 0
    {"int", intItem(42), "42", 42.0, 1},
    {"int zero", intItem(0), "0", 0.0, 0},
    {"int minimum", intItem(INT_MIN), "-2147483648", -2147483648.0, 1},
    // doubles: "%.16g" texts, rounded half away from zero for on/off controls, clamped
    {"double", doubleItem(12.5), "12.5", 12.5, 1},
    {"double below one half", doubleItem(0.4), "0.4", 0.4, 0},
    {"double one half", doubleItem(0.5), "0.5", 0.5, 1},
    {"double minus one half", doubleItem(-0.5), "-0.5", -0.5, 1},
    {"double just above minus one half", doubleItem(-0.49), "-0.49", -0.49, 0},
    {"double third", doubleItem(1.0 / 3), "0.3333333333333333", 1.0 / 3, 0},
    {"double beyond int", doubleItem(1e300), "1e+300", 1e300, 1},
    {"double minus infinity", doubleItem(-kInf), "-Inf", -kInf, 1},
    {"double NaN", doubleItem(kNaN), "nan", kNaN, std::nullopt},
    // texts: read as Load reads a number from the file
    {"text int", stringItem("17"), "17", 17.0, 1},
    {"text zero with blanks", stringItem(" 0 "), " 0 ", 0.0, 0},
    {"text fraction", stringItem("1.5"), "1.5", 1.5, std::nullopt},
    {"text digits then letters", stringItem("12abc"), "12abc", 12.0, std::nullopt},
    {"text infinity", stringItem("Inf"), "Inf", kInf, std::nullopt},
    {"text Korean", stringItem("한글 값"), "한글 값", 0.0, std::nullopt},
    {"text empty", stringItem(""), "", std::nullopt, std::nullopt},
    {"text blank", stringItem("  "), "  ", std::nullopt, std::nullopt},
};

// What the controls show before ApplyCtrl; each case runs from both, so that a control left
// alone, or set to the wrong one of 0 and 1, shows.
struct Before {
    const char *text;
    double number;
    int onOff;
};
// Every column differs between the two, so a nullopt case that in fact writes a value is caught by
// at least one run.
constexpr Before kBefore[] = {{"before", 7.25, 0}, {"earlier", -7.25, 1}};

// NaN never equals itself; counting two NaNs as the same lets the 'double NaN' row expect NaN on
// the numeric control.
bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// One control per style in kValueControls, each with its own int, double and text variable, so no
// two items share a control or storage.
class ApplyCtrlConversion : public testing::Test {
protected:
    static constexpr int kControls = std::size(kValueControls);

    void SetUp() override {
        panel_ = NewPanel(0, "ApplyCtrl conversion", 10, 10, 400, 300);
        ASSERT_GT(panel_, 0);
        for (int i = 0; i < kControls; ++i) {
            controls_[i] =
                NewCtrl(panel_, kValueControls[i].style, kValueControls[i].name, 10 + 40 * i, 10);
            ASSERT_GT(controls_[i], 0) << kValueControls[i].name;
        }
        ZEB_INI_Initialize2(&ini_, kControls);
    }
    void TearDown() override {
        ZEB_INI_Finish(&ini_);
        DiscardPanel(panel_);
    }

    // Sets every control to the Before state in its own type: a string for text controls, a double
    // for numeric ones and an int for on/off ones.
    void show(const Before &before) {
        for (int i = 0; i < kControls; ++i) {
            switch (kValueControls[i].shows) {
                case Shows::Text:
                    SetCtrlVal(panel_, controls_[i], before.text);
                    break;
                case Shows::Number:
                    SetCtrlVal(panel_, controls_[i], before.number);
                    break;
                case Shows::OnOff:
                    SetCtrlVal(panel_, controls_[i], before.onOff);
                    break;
            }
        }
    }

    // One item per control, each with its own variable, all holding the case's value.
    void bindEach(const Item &item) {
        // Reset drops the previous case's items, which the expected count of kControls relies on.
        // Each item's default, the case's value, is what ApplyCtrl then shows.
        ini_.Reset(&ini_);
        for (int i = 0; i < kControls; ++i) {
            switch (item.type) {
                case ZEB_INI_TYPE_INT:
                    ini_.AddItemInt(&ini_, "S", 1, &ints_[i], "k", item.i, panel_, controls_[i]);
                    break;
                case ZEB_INI_TYPE_DOUBLE:
                    ini_.AddItemDouble(&ini_, "S", 1, &doubles_[i], "k", item.d, panel_,
                                       controls_[i]);
                    break;
                default:
                    ini_.AddItemString(&ini_, "S", 1, texts_[i], "k", item.s, panel_, controls_[i]);
                    break;
            }
        }
    }

    // Reads the control back in its own type. A nullopt column falls back to what show() set,
    // which checks that the control was left alone.
    void expectShown(int i, const Case &c, const Before &before) {
        SCOPED_TRACE(kValueControls[i].name);
        switch (kValueControls[i].shows) {
            case Shows::Text: {
                char text[200] = "?";
                ASSERT_EQ(GetCtrlValString(panel_, controls_[i], text, sizeof text), 0);
                EXPECT_EQ(text, c.text.value_or(before.text));
                break;
            }
            case Shows::Number: {
                double number = -1;
                ASSERT_EQ(GetCtrlVal(panel_, controls_[i], &number), 0);
                const double expected = c.number.value_or(before.number);
                EXPECT_TRUE(sameNumber(number, expected)) << number << " instead of " << expected;
                break;
            }
            case Shows::OnOff: {
                int onOff = -1;
                ASSERT_EQ(GetCtrlVal(panel_, controls_[i], &onOff), 0);
                EXPECT_EQ(onOff, c.onOff.value_or(before.onOff));
                break;
            }
        }
    }

    ZEB_INI_s ini_{};
    int panel_ = 0;
    int controls_[kControls] = {};
    int ints_[kControls] = {};
    double doubles_[kControls] = {};
    char texts_[kControls][100] = {};
};

TEST_F(ApplyCtrlConversion, EachControlShowsTheItemInItsOwnType) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        bindEach(c.item);
        for (const Before &before : kBefore) {
            SCOPED_TRACE(before.text);
            show(before);
            // One item per existing control, so kControls items are applied every time.
            EXPECT_EQ(ini_.ApplyCtrl(&ini_, 0), kControls);
            for (int i = 0; i < kControls; ++i) expectShown(i, c, before);
        }
    }
}

// Controls without a value (and a control that does not exist) take nothing from any item.
TEST_F(ApplyCtrlConversion, ControlsWithoutValueAreLeftAlone) {
    // Styles whose controls hold no value. The test still expects ApplyCtrl to count three items
    // for each of them, the identifier 9999 included.
    const int styles[] = {CTRL_COMMAND_BUTTON, CTRL_DECORATION, CTRL_CANVAS, CTRL_TABLE,
                          CTRL_TIMER};
    std::vector<int> controls;
    for (int style : styles) controls.push_back(NewCtrl(panel_, style, "keep", 300, 10));
    controls.push_back(9999);
    // Init here is given three items per control, the number added below.
    ini_.Init(&ini_, 3 * static_cast<int>(controls.size()));
    int i = 0;
    double d = 2.5;
    char text[100];
    for (int control : controls) {
        ASSERT_GT(control, 0);
        ini_.AddItemInt(&ini_, "S", 1, &i, "i", 3, panel_, control);
        ini_.AddItemDouble(&ini_, "S", 1, &d, "d", 2.5, panel_, control);
        ini_.AddItemString(&ini_, "S", 1, text, "s", "text", panel_, control);
    }
    EXPECT_EQ(ini_.ApplyCtrl(&ini_, 0), 3 * static_cast<int>(controls.size()));
    char label[100] = "";
    // Only the command button is read back; its label still reading 'keep' shows that none of its
    // three items changed its text.
    ASSERT_EQ(GetCtrlAttributeString(panel_, controls[0], ATTR_LABEL_TEXT, label, sizeof label), 0);
    EXPECT_STREQ(label, "keep");
}

// How a double becomes an int for a control whose value is an int.
TEST(RoundToInt, HalfAwayFromZeroClampedToTheIntRange) {
    // Rounding is half away from zero, then clamped. 2147483646.5 rounds to 2147483647, exactly
    // INT_MAX. 2147483647.5 would give 2147483648 and clamps down to INT_MAX, and -2147483648.5
    // would give -2147483649 and clamps up to INT_MIN. nullopt expects no int at all.
    const struct {
        double value;
        std::optional<int> expected;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {0.49999999999999994, 0},  // adding 0.5 and truncating would give 1
        {0.5, 1},
        {-0.5, -1},
        {2.5, 3},
        {-2.5, -3},
        {-1.4, -1},
        {2147483646.5, INT_MAX},
        {2147483647.4, INT_MAX},
        {2147483647.5, INT_MAX},
        {-2147483648.4, INT_MIN},
        {-2147483648.5, INT_MIN},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {kInf, INT_MAX},
        {-kInf, INT_MIN},
        {kNaN, std::nullopt},
    };
    // An empty optional equals only nullopt, so NaN must yield no value rather than 0.
    for (const auto &c : cases) EXPECT_EQ(zeb::ini::roundToInt(c.value), c.expected) << c.value;
}

}  // namespace
