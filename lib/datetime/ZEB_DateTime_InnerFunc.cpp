// SPDX-License-Identifier: MIT
// ZEB_DateTime_InnerFunc.cpp - the operations behind a date-time record's slots.
//
// Unlike the exported fill functions, the slots also store the calendar extras (wday, yday,
// isdst), and the slot Reset clears every data field, ltime and reserved included. The two
// short-hand slots map their small mode numbers onto PutString's modes.
#include "ZEB_DateTime_InnerFunc.h"

#include "ZEB_DateTime_Binary.h"
#include "ZEB_DateTime_Convert.h"
#include "ZEB_DateTime_Fields.h"
#include "ZEB_DateTime_Format.h"
#include "ZEB_DateTime_Modes.h"
#include "ZEB_DateTime_Parse.h"

using namespace zeb::datetime;

namespace {

// PutString's mode for a short-hand slot's mode, or -1 (no such mode: the buffer is left alone).
constexpr int kNoMode = -1;

constexpr int dateStringMode(int mode) {
    switch (mode) {
        case 0:
            return kKoreanDate;
        case 1:
            return kKoreanDateWeekday;
        case 2:
            return kNumericDate;
        case 3:
            return kNumericDateEnglishWeekday;
        default:
            return kNoMode;
    }
}

constexpr int timeStringMode(int mode) {
    return mode == 0 ? kTimeOfDay : kNoMode;
}

}  // namespace

int ZEB_DateTime_InnerFunc_Init(ZEB_DateTime_s *p_zebdt) {
    ZEB_DateTime_InnerFunc_Finish(p_zebdt);
    ZEB_DateTime_InnerFunc_Reset(p_zebdt);
    return 1;
}

int ZEB_DateTime_InnerFunc_Finish(ZEB_DateTime_s *) {
    return 1;
}

void ZEB_DateTime_InnerFunc_Reset(ZEB_DateTime_s *p_zebdt) {
    if (p_zebdt == nullptr) return;
    clearDateTimeFields(*p_zebdt);
    p_zebdt->wday = 0;
    p_zebdt->yday = 0;
    p_zebdt->isdst = 0;
    p_zebdt->ltime = 0;
    p_zebdt->reserved = 0;
}

int ZEB_DateTime_InnerFunc_fwrite(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream) {
    return writeRecords(p_zebdt, num, Stream, BinaryForm::Long);
}

int ZEB_DateTime_InnerFunc_fread(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream) {
    return readRecords(p_zebdt, num, Stream, BinaryForm::Long);
}

void ZEB_DateTime_InnerFunc_GetFromltime(ZEB_DateTime_s *p_zebdt, long ltime) {
    if (p_zebdt == nullptr) return;
    fillFromCalendarTime(*p_zebdt, ltime, TimeBase::Local, Extras::Store);
}

void ZEB_DateTime_InnerFunc_GetUTCFromltime(ZEB_DateTime_s *p_zebdt, long ltime) {
    if (p_zebdt == nullptr) return;
    fillFromCalendarTime(*p_zebdt, ltime, TimeBase::Utc, Extras::Store);
}

void ZEB_DateTime_InnerFunc_GetUTCCurrent(ZEB_DateTime_s *p_zebdt) {
    if (p_zebdt == nullptr) return;
    fillFromClock(*p_zebdt, TimeBase::Utc, Extras::Store);
}

void ZEB_DateTime_InnerFunc_GetCurrent(ZEB_DateTime_s *p_zebdt) {
    if (p_zebdt == nullptr) return;
    fillFromClock(*p_zebdt, TimeBase::Local, Extras::Store);
}

void ZEB_DateTime_InnerFunc_GetFromString(ZEB_DateTime_s *p_zebdt, const char *str, int mode) {
    if (p_zebdt == nullptr) return;
    parseDateTimeText(*p_zebdt, str, mode);
}

void ZEB_DateTime_InnerFunc_PutString(ZEB_DateTime_s *p_zebdt, char *str, int mode) {
    if (p_zebdt == nullptr) return;
    formatDateTimeText(*p_zebdt, str, mode, WeekdayModes::Offer);
}

void ZEB_DateTime_InnerFunc_PutDateString(ZEB_DateTime_s *p_zebdt, char *str, int mode) {
    const int putMode = dateStringMode(mode);
    if (putMode != kNoMode) ZEB_DateTime_InnerFunc_PutString(p_zebdt, str, putMode);
}

void ZEB_DateTime_InnerFunc_PutTimeString(ZEB_DateTime_s *p_zebdt, char *str, int mode) {
    const int putMode = timeStringMode(mode);
    if (putMode != kNoMode) ZEB_DateTime_InnerFunc_PutString(p_zebdt, str, putMode);
}
