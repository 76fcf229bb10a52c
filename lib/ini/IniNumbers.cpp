// SPDX-License-Identifier: MIT
// IniNumbers.cpp - formatting and parsing of the store's numbers (see IniNumbers.h).
#include "IniNumbers.h"

#include <locale.h>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "IniNames.h"

namespace zeb::ini {

namespace {

bool equalsIgnoringCase(const char *text, std::string_view word) noexcept {
    for (const char w : word) {
        char c = *text++;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
        const char u = (w >= 'a' && w <= 'z') ? static_cast<char>(w - ('a' - 'A')) : w;
        if (c != u) return false;
    }
    return *text == '\0';
}

// The C locale, made once: strtod must read "1.5" whatever locale the program has set.
locale_t cLocale() noexcept {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

std::string_view formatInt(int value, char (&buffer)[kNumberTextSize]) noexcept {
    const auto result = std::to_chars(buffer, buffer + kNumberTextSize, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

std::string_view formatDouble(double value, char (&buffer)[kNumberTextSize]) noexcept {
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    // to_chars with general format and a precision is defined as printf's "%.16g" in the C
    // locale; NaN comes out as "nan" or "-nan", which strtod reads back.
    const auto result =
        std::to_chars(buffer, buffer + kNumberTextSize, value, std::chars_format::general, 16);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

bool parseInt(const char *text, int &value) noexcept {
    const char *p = text;
    while (isBlank(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    // Accumulate as a negative magnitude so that INT_MIN fits.
    long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    while (isBlank(static_cast<unsigned char>(*p))) ++p;
    if (*p != '\0') return false;
    if (!negative && magnitude > INT_MAX) return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool parseDouble(const char *text, double &value) noexcept {
    if (equalsIgnoringCase(text, "Inf") || equalsIgnoringCase(text, "+Inf")) {
        value = HUGE_VAL;
        return true;
    }
    if (equalsIgnoringCase(text, "-Inf")) {
        value = -HUGE_VAL;
        return true;
    }
    char *end = nullptr;
    errno = 0;
    value = strtod_l(text, &end, cLocale());
    return errno != ERANGE && *end == '\0';
}

}  // namespace zeb::ini
