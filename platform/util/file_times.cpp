// SPDX-License-Identifier: MIT
// file_times.cpp - a file's modification time as a local date and time of day.
//
// The stamp is read with stat() and written with utimensat(), leaving the access time alone.
// Local time comes from the C library's time zone (TZ), daylight saving included: a setter
// converts the new local date and time with mktime() and lets it decide whether daylight saving
// applies on that day. Each setter changes only its half (date or time of day) and keeps the
// other half of the current stamp; setting the date also keeps the fraction of a second.
// time_t is 64-bit here, so dates after 2038 work.
#include <fcntl.h>
#include <sys/stat.h>
#include <chrono>
#include <ctime>

#include "rte.h"
#include "util/system_error.h"

namespace {

struct Stamp {
    std::tm local{};
    long nanoseconds = 0;
};

int readStamp(const char *fileName, Stamp &out) {
    if (fileName == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    struct stat st {};
    if (stat(fileName, &st) != 0) return rte::util::lastSystemError();
    const time_t seconds = st.st_mtim.tv_sec;
    if (localtime_r(&seconds, &out.local) == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    out.nanoseconds = st.st_mtim.tv_nsec;
    return RTE_SUCCESS;
}

int writeStamp(const char *fileName, Stamp stamp) {
    stamp.local.tm_isdst = -1;  // whatever applies on that day
    const std::tm wanted = stamp.local;
    const time_t seconds = mktime(&stamp.local);
    // -1 is also one second before 1970; the normalised fields tell a real failure from it.
    if (seconds == static_cast<time_t>(-1) &&
        (stamp.local.tm_year != wanted.tm_year || stamp.local.tm_mon != wanted.tm_mon ||
         stamp.local.tm_mday != wanted.tm_mday))
        return RTE_ERR_INVALID_ARGUMENT;
    const timespec times[2] = {{0, UTIME_OMIT}, {seconds, stamp.nanoseconds}};
    return utimensat(AT_FDCWD, fileName, times, 0) == 0 ? RTE_SUCCESS
                                                        : rte::util::lastSystemError();
}

bool isCalendarDate(int year, int month, int day) {
    // std::chrono::year holds -32767..32767; beyond that no file system keeps a stamp anyway.
    if (year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    return std::chrono::year_month_day{std::chrono::year{year},
                                       std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

bool isTimeOfDay(int hours, int minutes, int seconds) {
    return hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60;
}

}  // namespace

extern "C" {

RTE_API int GetFileDate(const char *fileName, int *month, int *day, int *year) {
    if (month == nullptr || day == nullptr || year == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    Stamp stamp;
    if (const int result = readStamp(fileName, stamp); result != RTE_SUCCESS) return result;
    *month = stamp.local.tm_mon + 1;
    *day = stamp.local.tm_mday;
    *year = stamp.local.tm_year + 1900;
    return RTE_SUCCESS;
}

RTE_API int RTE_GetFileTime(const char *fileName, int *hours, int *minutes, int *seconds) {
    if (hours == nullptr || minutes == nullptr || seconds == nullptr)
        return RTE_ERR_INVALID_ARGUMENT;
    Stamp stamp;
    if (const int result = readStamp(fileName, stamp); result != RTE_SUCCESS) return result;
    *hours = stamp.local.tm_hour;
    *minutes = stamp.local.tm_min;
    *seconds = stamp.local.tm_sec;
    return RTE_SUCCESS;
}

// A date that does not exist (30 February) is refused rather than rolled into the next month.
RTE_API int SetFileDate(const char *fileName, int month, int day, int year) {
    if (!isCalendarDate(year, month, day)) return RTE_ERR_INVALID_ARGUMENT;
    Stamp stamp;
    if (const int result = readStamp(fileName, stamp); result != RTE_SUCCESS) return result;
    stamp.local.tm_year = year - 1900;
    stamp.local.tm_mon = month - 1;
    stamp.local.tm_mday = day;
    return writeStamp(fileName, stamp);
}

RTE_API int RTE_SetFileTime(const char *fileName, int hours, int minutes, int seconds) {
    if (!isTimeOfDay(hours, minutes, seconds)) return RTE_ERR_INVALID_ARGUMENT;
    Stamp stamp;
    if (const int result = readStamp(fileName, stamp); result != RTE_SUCCESS) return result;
    stamp.local.tm_hour = hours;
    stamp.local.tm_min = minutes;
    stamp.local.tm_sec = seconds;
    stamp.nanoseconds = 0;
    return writeStamp(fileName, stamp);
}

}  // extern "C"
