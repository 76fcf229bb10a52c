// datetime_test_support.h - small helpers shared by the date-time tests: records made from
// their six fields, a fixed time zone for a test's duration, and field comparison that prints.
#ifndef ZEB_TEST_DATETIME_SUPPORT_H
#define ZEB_TEST_DATETIME_SUPPORT_H

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include <ZebLib.h>

namespace zeb_test {

// A record prepared by ZEB_DateTime_Initialize with the given date and time.
inline ZEB_DateTime_s makeRecord(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0) {
    ZEB_DateTime_s rec;
    ZEB_DateTime_Initialize(&rec);
    rec.year = static_cast<unsigned short>(year);
    rec.month = static_cast<signed char>(month);
    rec.day = static_cast<signed char>(day);
    rec.hour = static_cast<signed char>(hour);
    rec.minute = static_cast<signed char>(minute);
    rec.second = static_cast<signed char>(second);
    return rec;
}

// The six date-time fields, comparable and printable.
struct Fields {
    int year, month, day, hour, minute, second;
    friend bool operator==(const Fields &, const Fields &) = default;
    friend std::ostream &operator<<(std::ostream &os, const Fields &f) {
        return os << f.year << '-' << f.month << '-' << f.day << ' ' << f.hour << ':' << f.minute
                  << ':' << f.second;
    }
};

inline Fields fieldsOf(const ZEB_DateTime_s &rec) {
    return {rec.year, rec.month, rec.day, rec.hour, rec.minute, rec.second};
}

// Sets TZ for the life of the object and puts the previous value back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone) {
        if (const char *old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace zeb_test

#endif
