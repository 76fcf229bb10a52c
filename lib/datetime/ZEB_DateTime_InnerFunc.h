// SPDX-License-Identifier: MIT
// ZEB_DateTime_InnerFunc.h - the thirteen operations a date-time record carries in its slots.
// Internal to the library: callers reach them only through a record that
// ZEB_DateTime_Initialize has prepared, each with that record (or the first record of an array)
// as first argument.
#ifndef ZEB_DATETIME_INNERFUNC_H
#define ZEB_DATETIME_INNERFUNC_H

#include <cstdio>

#include <ZebLib.h>

// Finish, then Reset. Returns 1.
int ZEB_DateTime_InnerFunc_Init(ZEB_DateTime_s *p_zebdt);
// Nothing to release: the record owns nothing. Returns 1.
int ZEB_DateTime_InnerFunc_Finish(ZEB_DateTime_s *p_zebdt);
// Every data field to 0: the six date-time fields, wday, yday, isdst, ltime and reserved.
void ZEB_DateTime_InnerFunc_Reset(ZEB_DateTime_s *p_zebdt);
// `num` records in the 11-byte form; result: whole records transferred (`num` when all did).
int ZEB_DateTime_InnerFunc_fwrite(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);
int ZEB_DateTime_InnerFunc_fread(ZEB_DateTime_s *p_zebdt, int num, FILE *Stream);
// The six date-time fields and wday, yday, isdst of `ltime` in local time / UTC; ltime is kept.
void ZEB_DateTime_InnerFunc_GetFromltime(ZEB_DateTime_s *p_zebdt, long ltime);
void ZEB_DateTime_InnerFunc_GetUTCFromltime(ZEB_DateTime_s *p_zebdt, long ltime);
// The clock into ltime, then GetUTCFromltime / GetFromltime with it.
void ZEB_DateTime_InnerFunc_GetUTCCurrent(ZEB_DateTime_s *p_zebdt);
void ZEB_DateTime_InnerFunc_GetCurrent(ZEB_DateTime_s *p_zebdt);
// Parsing modes 0-2 (ZEB_DateTime_Parse.h).
void ZEB_DateTime_InnerFunc_GetFromString(ZEB_DateTime_s *p_zebdt, const char *str, int mode);
// Formatting modes 0, 1, 10, 20, 21, 30, 40, 50 (ZEB_DateTime_Format.h).
void ZEB_DateTime_InnerFunc_PutString(ZEB_DateTime_s *p_zebdt, char *str, int mode);
// Date short-hands: 0 Korean date, 1 Korean date and weekday, 2 numeric date, 3 numeric date and
// English weekday. Other modes leave `str` unchanged.
void ZEB_DateTime_InnerFunc_PutDateString(ZEB_DateTime_s *p_zebdt, char *str, int mode);
// Time short-hand: 0 time of day. Other modes leave `str` unchanged.
void ZEB_DateTime_InnerFunc_PutTimeString(ZEB_DateTime_s *p_zebdt, char *str, int mode);

#endif
