// SPDX-License-Identifier: MIT
// ZEB_DateTime_FileTime.cpp - a file's modification time read into a date-time record and set
// from one, in local time, through the engine's file date and time calls.
//
// Only existing files qualify (a directory does not). A read changes the record only after both
// the date and the time of day have been read; a set writes the date first and then the time,
// and a failure at the time step leaves the new date on the file (the engine sets them apart).
#include <ZebLib.h>
#include <rte.h>

#include "ZEB_DateTime_Fields.h"

using namespace zeb::datetime;

// The file's modification date and time into year .. second. 1; 0 when `filepath` is not an
// existing file or a stamp cannot be read (the record is then unchanged).
int ZEB_DateTime_GetFileDateTime(ZEB_DateTime_s *p_zebdt, const char *filepath) {
    if (p_zebdt == nullptr || ZEB_isFile(filepath) != 1) return 0;
    int month = 0, day = 0, year = 0;
    if (GetFileDate(filepath, &month, &day, &year) != 0) return 0;
    int hour = 0, minute = 0, second = 0;
    if (RTE_GetFileTime(filepath, &hour, &minute, &second) != 0) return 0;
    storeDate(*p_zebdt, year, month, day);
    storeTime(*p_zebdt, hour, minute, second);
    return 1;
}

// year .. second of the record as the file's modification time. 1; 0 when `filepath` is not an
// existing file or the engine refuses the date (nothing set) or the time (the date stays set).
int ZEB_DateTime_SetFileDateTime(ZEB_DateTime_s *p_zebdt, const char *filepath) {
    if (p_zebdt == nullptr || ZEB_isFile(filepath) != 1) return 0;
    if (SetFileDate(filepath, p_zebdt->month, p_zebdt->day, p_zebdt->year) != 0) return 0;
    if (RTE_SetFileTime(filepath, p_zebdt->hour, p_zebdt->minute, p_zebdt->second) != 0) return 0;
    return 1;
}
