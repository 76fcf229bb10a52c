// SPDX-License-Identifier: MIT
// test_locale.h - a C locale for the life of a test object, for tests that must prove behaviour
// under a locale other than "C". A locale that is not installed is a failure of the test, never a
// quiet run in the C locale: scripts/setup generates every locale the tests name (scripts/locales).
#ifndef ZEB_TEST_TEST_LOCALE_H
#define ZEB_TEST_TEST_LOCALE_H

#include <locale.h>
#include <clocale>
#include <string>

namespace zeb_test {

// True when the C library can make the named locale (such as "de_DE.UTF-8").
inline bool localeInstalled(const char *name) {
    const locale_t made = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (made == static_cast<locale_t>(nullptr)) return false;
    freelocale(made);
    return true;
}

// Why a test cannot go on without the named locale.
inline std::string missingLocale(const char *name) {
    return std::string("locale ") + name +
           " is not installed; scripts/setup generates it (scripts/locales)";
}

// Switches the whole process (setlocale LC_ALL) to a locale and back to the previous one.
class ScopedLocale {
public:
    explicit ScopedLocale(const char *name) {
        if (const char *old = std::setlocale(LC_ALL, nullptr)) previous_ = old;
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

    // False when the locale could not be set (the process is still in the previous one).
    bool ok() const { return ok_; }

private:
    std::string previous_ = "C";
    bool ok_ = false;
};

}  // namespace zeb_test

#endif
