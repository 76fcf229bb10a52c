// SPDX-License-Identifier: MIT
// time_zone.h - a fixed time zone for the life of a test object, for tests of local time.
#ifndef ZEB_TEST_TIME_ZONE_H
#define ZEB_TEST_TIME_ZONE_H

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zeb_test {

// Sets TZ (a zone name, or a POSIX rule that needs no zone database) and puts the previous value
// back afterwards.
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
