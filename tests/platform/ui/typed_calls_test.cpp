// SPDX-License-Identifier: MIT
// Typed value calls: every kind against every C type, through the typed calls, the C++
// overloads of the variadic names, and C11's _Generic (typed_calls_c.c).
#include <gtest/gtest.h>
#include <string>

#include "rte.h"
#include "typed_calls_c.h"
#include "ui_test_support.h"

namespace {

// The controls of the fixture's main panel, by kind.
enum {
    kTextMsg = 2,
    kString = 3,
    kNumeric = 4,
    kCheckBox = 5,
    kCommand = 6,
    kSwitch = 7,
    kLed = 8,
    kTimer = 9,
    kCanvas = 10,
    kDecoration = 11,
    kTextBox = 12,
    kTable = 13
};

constexpr int OK = RTE_SUCCESS;
constexpr int MISMATCH = RTE_ERR_TYPE_MISMATCH;
constexpr int NO_VALUE = RTE_ERR_INVALID_ATTRIBUTE;

// An int with a neighbour that a write of more than an int would reach.
struct GuardedInt {
    int value = -1;
    int guard = 0x5a5a5a5a;
};

class TypedCalls : public FixturePanelTest {
protected:
    // The control's value as a text, whatever its type; "-" for a kind without one.
    std::string valueOf(int control) {
        char buffer[64];
        if (GetCtrlValString(panel, control, buffer, sizeof buffer) == OK) return buffer;
        double d = 0;
        if (GetCtrlValDouble(panel, control, &d) == OK) return std::to_string(d);
        return "-";
    }
    double doubleOf(int control, int attribute = ATTR_CTRL_VAL) {
        double d = -1;
        EXPECT_EQ(GetCtrlAttributeDouble(panel, control, attribute, &d), OK);
        return d;
    }
};

TEST_F(TypedCalls, SettersConvertOrRefuseByKind) {
    const struct {
        int control;
        int asInt, asWholeDouble, asFraction, asText;
    } kinds[] = {
        {kTextMsg, MISMATCH, MISMATCH, MISMATCH, OK},
        {kString, MISMATCH, MISMATCH, MISMATCH, OK},
        {kTextBox, MISMATCH, MISMATCH, MISMATCH, OK},
        {kNumeric, OK, OK, OK, MISMATCH},
        {kCheckBox, OK, OK, MISMATCH, MISMATCH},
        {kSwitch, OK, OK, MISMATCH, MISMATCH},
        {kLed, OK, OK, MISMATCH, MISMATCH},
        {kCommand, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE},
        {kTimer, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE},
        {kCanvas, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE},
        {kDecoration, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE},
        {kTable, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.control);
        // Each call either sets what it was given or leaves the value as it was.
        const auto check = [&](int expected, auto set, const std::string &given) {
            const std::string before = valueOf(k.control);
            EXPECT_EQ(set(), expected);
            EXPECT_EQ(valueOf(k.control), expected == OK ? given : before);
        };
        check(
            k.asInt, [&] { return SetCtrlValInt(panel, k.control, 0); }, std::to_string(0.0));
        check(
            k.asWholeDouble, [&] { return SetCtrlValDouble(panel, k.control, 1.0); },
            std::to_string(1.0));
        check(
            k.asFraction, [&] { return SetCtrlValDouble(panel, k.control, 0.5); },
            std::to_string(0.5));
        check(
            k.asText, [&] { return SetCtrlValString(panel, k.control, "7"); }, "7");
    }
    EXPECT_TRUE(seenEvents().empty());
}

TEST_F(TypedCalls, GettersConvertOrRefuseAndWriteOnlyOnSuccess) {
    ASSERT_EQ(SetCtrlValDouble(panel, kNumeric, 7.0), OK);
    int i = -1;
    double d = -1;
    EXPECT_EQ(GetCtrlValInt(panel, kNumeric, &i), OK);
    EXPECT_EQ(i, 7);
    // A fraction, or a whole number no int holds, would change on the way: refused, untouched.
    for (double v : {7.5, 3e10, -3e10}) {
        ASSERT_EQ(SetCtrlValDouble(panel, kNumeric, v), OK);
        i = -1;
        EXPECT_EQ(GetCtrlValInt(panel, kNumeric, &i), MISMATCH) << v;
        EXPECT_EQ(i, -1);
        EXPECT_EQ(GetCtrlValDouble(panel, kNumeric, &d), OK);
        EXPECT_EQ(d, v);
    }
    EXPECT_EQ(GetCtrlValDouble(panel, kCheckBox, &d), OK);
    EXPECT_EQ(d, 1.0);
    d = -1;
    EXPECT_EQ(GetCtrlValDouble(panel, kString, &d), MISMATCH);
    EXPECT_EQ(GetCtrlValInt(panel, kTextBox, &i), MISMATCH);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(GetCtrlValInt(panel, kCommand, &i), NO_VALUE);
    EXPECT_EQ(GetCtrlValDouble(panel, kTimer, &d), NO_VALUE);
    EXPECT_EQ(GetCtrlValInt(panel, kCheckBox, nullptr), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(GetCtrlValInt(panel, 99, &i), RTE_ERR_INVALID_CONTROL);
    EXPECT_EQ(GetCtrlValDouble(9999, kNumeric, &d), RTE_ERR_INVALID_PANEL);
}

TEST_F(TypedCalls, AttributesConvertOrRefuse) {
    ASSERT_EQ(SetCtrlAttributeDouble(panel, kString, ATTR_WIDTH, 120.0), OK);
    EXPECT_EQ(SetCtrlAttributeDouble(panel, kString, ATTR_WIDTH, 120.5), MISMATCH);
    EXPECT_EQ(SetCtrlAttributeString(panel, kString, ATTR_WIDTH, "130"), MISMATCH);
    EXPECT_EQ(doubleOf(kString, ATTR_WIDTH), 120.0);
    EXPECT_EQ(SetCtrlAttributeInt(panel, kString, ATTR_LABEL_TEXT, 1), MISMATCH);
    EXPECT_EQ(SetCtrlAttributeString(panel, kString, ATTR_LABEL_TEXT, "x"), OK);

    ASSERT_EQ(SetCtrlAttributeInt(panel, kTimer, ATTR_INTERVAL, 3), OK);
    EXPECT_EQ(doubleOf(kTimer, ATTR_INTERVAL), 3.0);
    ASSERT_EQ(SetCtrlAttributeDouble(panel, kTimer, ATTR_INTERVAL, 0.25), OK);
    GuardedInt interval;
    EXPECT_EQ(GetCtrlAttributeInt(panel, kTimer, ATTR_INTERVAL, &interval.value), MISMATCH);
    EXPECT_EQ(interval.value, -1);

    // The value attribute is the value calls; what a kind lacks, and unknown numbers, are not
    // type faults.
    ASSERT_EQ(SetCtrlAttributeInt(panel, kNumeric, ATTR_CTRL_VAL, 2), OK);
    EXPECT_EQ(doubleOf(kNumeric), 2.0);
    EXPECT_EQ(SetCtrlAttributeDouble(panel, kTextMsg, ATTR_CTRL_VAL, 2.0), MISMATCH);
    EXPECT_EQ(SetCtrlAttributeInt(panel, kTextMsg, ATTR_INTERVAL, 3), NO_VALUE);
    EXPECT_EQ(SetCtrlAttributeInt(panel, kString, 12345, 3), NO_VALUE);
    EXPECT_EQ(SetCtrlAttributeInt(panel, kString, ATTR_CTRL_STYLE, CTRL_STRING), NO_VALUE);
    EXPECT_EQ(SetCtrlAttributeInt(panel, kString, ATTR_CARET_OFFSET, -1), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(SetCtrlAttributeInt(9999, kString, ATTR_WIDTH, 1), RTE_ERR_INVALID_PANEL);
}

// The cases a variadic call cannot make safe, written as a C++ program writes them.
TEST_F(TypedCalls, CxxOverloadsChooseByTheArgumentsType) {
    EXPECT_EQ(SetCtrlVal(panel, kNumeric, 7), OK);
    EXPECT_EQ(doubleOf(kNumeric), 7.0);
    EXPECT_EQ(SetCtrlAttribute(panel, kTimer, ATTR_INTERVAL, 3), OK);
    EXPECT_EQ(doubleOf(kTimer, ATTR_INTERVAL), 3.0);
    GuardedInt read;
    EXPECT_EQ(GetCtrlVal(panel, kNumeric, &read.value), OK);
    EXPECT_EQ(read.value, 7);
    EXPECT_EQ(read.guard, 0x5a5a5a5a);
    EXPECT_EQ(SetCtrlVal(panel, kTextMsg, 5.0), MISMATCH);
    EXPECT_EQ(valueOf(kTextMsg), cp949("제목"));

    // Wider integers go as doubles; bool and char as int.
    EXPECT_EQ(SetCtrlVal(panel, kNumeric, 3000000000LL), OK);
    EXPECT_EQ(doubleOf(kNumeric), 3e9);
    EXPECT_EQ(SetCtrlVal(panel, kCheckBox, 2UL), OK);
    EXPECT_EQ(SetCtrlVal(panel, kLed, true), OK);
    EXPECT_EQ(valueOf(kLed), std::to_string(1.0));
    EXPECT_EQ(SetCtrlAttribute(panel, kString, ATTR_WIDTH, 99L), OK);

    // A char array is read with its own size, cut at a character boundary.
    char small[4];
    EXPECT_EQ(GetCtrlVal(panel, kString, small), OK);
    EXPECT_EQ(std::string(small), cp949("가"));
    char label[16];
    EXPECT_EQ(GetCtrlAttribute(panel, kString, ATTR_LABEL_TEXT, label), OK);
    EXPECT_EQ(std::string(label), cp949("문자열"));
    double d = 0;
    void *untyped = &d;
    EXPECT_EQ(GetCtrlVal(panel, kNumeric, untyped), OK);
    EXPECT_EQ(d, 3e9);
}

TEST_F(TypedCalls, CProgramsChooseByGenericOrCallTheVariadicFunctions) {
    EXPECT_EQ(cGenericSetInt(panel, kNumeric, 7), OK);
    EXPECT_EQ(doubleOf(kNumeric), 7.0);
    GuardedInt read;
    EXPECT_EQ(cGenericGetInt(panel, kNumeric, &read.value), OK);
    EXPECT_EQ(read.value, 7);
    EXPECT_EQ(read.guard, 0x5a5a5a5a);
    EXPECT_EQ(cGenericSetLong(panel, kNumeric, 2000000000L), OK);
    EXPECT_EQ(doubleOf(kNumeric), 2e9);
    EXPECT_EQ(cGenericSetDouble(panel, kTextMsg, 5.0), MISMATCH);
    EXPECT_EQ(cGenericSetText(panel, kString, "ab"), OK);
    EXPECT_EQ(valueOf(kString), "ab");
    EXPECT_EQ(cGenericSetAttributeInt(panel, kTimer, ATTR_INTERVAL, 3), OK);
    EXPECT_EQ(doubleOf(kTimer, ATTR_INTERVAL), 3.0);
    double d = 0;
    EXPECT_EQ(cGenericGetDouble(panel, kCheckBox, &d), OK);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(cGenericGetUntyped(panel, kNumeric, &d), OK);
    EXPECT_EQ(d, 2e9);
    int width = 0;
    EXPECT_EQ(cGenericGetAttributeInt(panel, kString, ATTR_WIDTH, &width), OK);
    EXPECT_EQ(width, 200);

    // The variadic functions, given the type they read, work as they always did.
    EXPECT_EQ(cVariadicSetDouble(panel, kNumeric, 2.5), OK);
    EXPECT_EQ(doubleOf(kNumeric), 2.5);
    EXPECT_EQ(cVariadicSetText(panel, kTextBox, "x\ny"), OK);
    EXPECT_EQ(valueOf(kTextBox), "x\ny");
    EXPECT_EQ(cVariadicSetAttributeDouble(panel, kTimer, ATTR_INTERVAL, 0.25), OK);
    EXPECT_EQ(doubleOf(kTimer, ATTR_INTERVAL), 0.25);
}

}  // namespace
