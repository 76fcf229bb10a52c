// SPDX-License-Identifier: MIT
// ZEB_DateTime.cpp - the date-time record's exported functions: preparing and finishing a
// record, clearing it, and filling it from a calendar-time value or the clock.
//
// The record lives in the caller's storage; nothing here allocates or keeps a pointer to it.
// The fill functions store the six date-time fields only (the slots store the calendar extras
// too); the current-time ones first store the clock's value in ltime. Calendar-time values are
// `long` seconds since the epoch, 64 bits here, so dates after 2038 convert.
#include <ZebLib.h>

#include "ZEB_DateTime_Convert.h"
#include "ZEB_DateTime_Fields.h"
#include "ZEB_DateTime_InnerFunc.h"

using namespace zeb::datetime;

// Sets the thirteen slots in slot order, then runs Init (every data field to 0). 1; 0 for null.
int ZEB_DateTime_Initialize(ZEB_DateTime_s *p_obj) {
    if (p_obj == nullptr) return 0;
    p_obj->Init = ZEB_DateTime_InnerFunc_Init;
    p_obj->Finish = ZEB_DateTime_InnerFunc_Finish;
    p_obj->Reset = ZEB_DateTime_InnerFunc_Reset;
    p_obj->fwrite = ZEB_DateTime_InnerFunc_fwrite;
    p_obj->fread = ZEB_DateTime_InnerFunc_fread;
    p_obj->GetFromltime = ZEB_DateTime_InnerFunc_GetFromltime;
    p_obj->GetUTCFromltime = ZEB_DateTime_InnerFunc_GetUTCFromltime;
    p_obj->GetUTCCurrent = ZEB_DateTime_InnerFunc_GetUTCCurrent;
    p_obj->GetCurrent = ZEB_DateTime_InnerFunc_GetCurrent;
    p_obj->GetFromString = ZEB_DateTime_InnerFunc_GetFromString;
    p_obj->PutString = ZEB_DateTime_InnerFunc_PutString;
    p_obj->PutDateString = ZEB_DateTime_InnerFunc_PutDateString;
    p_obj->PutTimeString = ZEB_DateTime_InnerFunc_PutTimeString;
    return ZEB_DateTime_InnerFunc_Init(p_obj);
}

// Ends the record's use; fields and slots stay as they are. 1; 0 for null.
int ZEB_DateTime_Finish(ZEB_DateTime_s *p_obj) {
    if (p_obj == nullptr) return 0;
    return ZEB_DateTime_InnerFunc_Finish(p_obj);
}

// year .. second to 0; unlike the Reset slot, wday, yday, isdst, ltime and reserved stay.
void ZEB_DateTime_Reset(ZEB_DateTime_s *p_zebdt) {
    if (p_zebdt == nullptr) return;
    clearDateTimeFields(*p_zebdt);
}

// The six date-time fields of `ltime` in local time; ltime is not stored.
void ZEB_DateTime_Get(ZEB_DateTime_s *p_zebdt, long ltime) {
    if (p_zebdt == nullptr) return;
    fillFromCalendarTime(*p_zebdt, ltime, TimeBase::Local, Extras::Skip);
}

// The six date-time fields of `ltime` in UTC; ltime is not stored.
void ZEB_DateTime_GetUTC(ZEB_DateTime_s *p_zebdt, long ltime) {
    if (p_zebdt == nullptr) return;
    fillFromCalendarTime(*p_zebdt, ltime, TimeBase::Utc, Extras::Skip);
}

// The clock into ltime, then ZEB_DateTime_Get with it.
void ZEB_DateTime_Get_Current(ZEB_DateTime_s *p_zebdt) {
    if (p_zebdt == nullptr) return;
    fillFromClock(*p_zebdt, TimeBase::Local, Extras::Skip);
}

// The clock into ltime, then ZEB_DateTime_GetUTC with it.
void ZEB_DateTime_GetUTC_Current(ZEB_DateTime_s *p_zebdt) {
    if (p_zebdt == nullptr) return;
    fillFromClock(*p_zebdt, TimeBase::Utc, Extras::Skip);
}
