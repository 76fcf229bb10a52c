// SPDX-License-Identifier: MIT
// Parsing a record from digit texts, through the GetFromString slot and ZEB_DateTime_GetString
// alike: the fields each mode stores, and the texts that change nothing.
#include <gtest/gtest.h>

#include <optional>

#include <ZebLib.h>

#include "datetime_test_support.h"

namespace {

using zeb_test::Fields;
using zeb_test::fieldsOf;
using zeb_test::makeRecord;

const Fields kBefore = {1999, 9, 9, 9, 9, 9};

struct ParseCase {
    const char *text;
    int mode;
    std::optional<Fields> expected;  // nullopt: nothing changes
};

const ParseCase kCases[] = {
    {"20111223", 0, Fields{2011, 12, 23, 9, 9, 9}},
    {"20111223130509", 0, Fields{2011, 12, 23, 9, 9, 9}},  // text after the digits ignored
    {"2011122", 0, std::nullopt},                          // shorter than 8
    {"", 0, std::nullopt},
    {"2011xx23", 0, std::nullopt},  // month does not convert
    {"abcdefgh", 0, std::nullopt},
    {"99991399", 0, Fields{9999, 13, 99, 9, 9, 9}},  // no range test
    {"2011-1-5", 0, Fields{2011, -1, -5, 9, 9, 9}},  // %d takes a sign within its width
    {"130509", 1, Fields{1999, 9, 9, 13, 5, 9}},
    {"130509xyz", 1, Fields{1999, 9, 9, 13, 5, 9}},
    {"13059", 1, std::nullopt},
    {"1305a9", 1, std::nullopt},
    {"20111223130509", 2, Fields{2011, 12, 23, 13, 5, 9}},
    {"2011122313050", 2, std::nullopt},   // 13 bytes
    {"201112231305xx", 2, std::nullopt},  // the last field does not convert
    {"20111223130509", 3, std::nullopt},  // unknown modes
    {"20111223130509", -1, std::nullopt},
    {"20111223130509", 10, std::nullopt},
};

void parseWithSlot(ZEB_DateTime_s *rec, const char *text, int mode) {
    rec->GetFromString(rec, text, mode);
}

TEST(DateTimeTextParse, ModesStoreTheirFieldsAndLeaveTheRest) {
    for (auto parse : {parseWithSlot, ZEB_DateTime_GetString}) {
        for (const ParseCase &c : kCases) {
            SCOPED_TRACE(std::string(parse == parseWithSlot ? "slot" : "exported") + " mode " +
                         std::to_string(c.mode) + " \"" + c.text + "\"");
            ZEB_DateTime_s rec = makeRecord(kBefore.year, kBefore.month, kBefore.day, kBefore.hour,
                                            kBefore.minute, kBefore.second);
            rec.wday = 3;
            rec.yday = 44;
            rec.isdst = 1;
            rec.ltime = 555;
            parse(&rec, c.text, c.mode);
            EXPECT_EQ(fieldsOf(rec), c.expected.value_or(kBefore));
            EXPECT_EQ(rec.wday, 3);
            EXPECT_EQ(rec.yday, 44);
            EXPECT_EQ(rec.isdst, 1);
            EXPECT_EQ(rec.ltime, 555);
        }
    }
}

TEST(DateTimeTextParse, ValuesAreCutToTheirFieldWidths) {
    ZEB_DateTime_s rec = makeRecord(0, 0, 0);
    ZEB_DateTime_GetString(&rec, "-001", 0);  // too short: nothing
    EXPECT_EQ(rec.year, 0);
    ZEB_DateTime_GetString(&rec, "-0011223", 0);
    EXPECT_EQ(rec.year, 65535) << "year -1 held in 16 unsigned bits";
}

TEST(DateTimeTextParse, NullTextOrRecordChangesNothing) {
    ZEB_DateTime_s rec = makeRecord(2011, 12, 23);
    ZEB_DateTime_GetString(&rec, nullptr, 0);
    rec.GetFromString(&rec, nullptr, 2);
    EXPECT_EQ(fieldsOf(rec), (Fields{2011, 12, 23, 0, 0, 0}));
    ZEB_DateTime_GetString(nullptr, "20111223", 0);
}

}  // namespace
