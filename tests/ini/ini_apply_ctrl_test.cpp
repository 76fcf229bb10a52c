// ApplyCtrl on real controls (engine offscreen): each selected item's value shows in its
// control, by type; items without a control, or outside the group, leave controls alone.
#include <gtest/gtest.h>

#include <cstring>

#include "ZebLib.h"
#include "rte.h"

namespace {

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
    char text_buffer_[100] = "";
};

TEST_F(ApplyCtrl, SetsEachSelectedControlByType) {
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

    number_ = -3.25;
    otherNumber_ = 7.0;
    std::strcpy(text_buffer_, "");
    EXPECT_EQ(ini_.ApplyCtrl(&ini_, 0), 6);
    ASSERT_EQ(GetCtrlVal(panel_, numeric_, &numericValue), 0);
    ASSERT_EQ(GetCtrlVal(panel_, other_, &otherValue), 0);
    ASSERT_EQ(GetCtrlValString(panel_, text_, text, sizeof text), 0);
    EXPECT_EQ(numericValue, -3.25);
    EXPECT_EQ(otherValue, 7.0);
    EXPECT_STREQ(text, "");
}

}  // namespace
