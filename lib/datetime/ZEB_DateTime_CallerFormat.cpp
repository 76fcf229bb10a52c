// SPDX-License-Identifier: MIT
// ZEB_DateTime_CallerFormat.cpp - formatting mode 30: the caller's buffer holds a format that is
// filled with year, month, day, hour, minute and second.
//
// Handing such a text to printf as it stands would let any caller's text read the stack (%s,
// %p), write memory (%n) or overrun the buffer (%999999d). So the format is parsed here first and
// only integer conversions get through; each one is printed on its own with a specifier rebuilt
// from the parsed parts, never with the caller's text. Widths and precisions larger than the
// result can hold are refused before they are printed, which also bounds every step.
//
// Literal bytes are copied as they are: '%' (0x25) is never the second byte of a CP949
// character, so scanning bytewise cannot mistake half a Korean syllable for a conversion.
#include "ZEB_DateTime_CallerFormat.h"

#include <array>
#include <cstdio>

namespace zeb::datetime {

namespace {

constexpr std::size_t kMaxResult = kCallerFormatSize - 1;

constexpr bool isFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isSignedConversion(char c) {
    return c == 'd' || c == 'i';
}
constexpr bool isUnsignedConversion(char c) {
    return c == 'o' || c == 'u' || c == 'x' || c == 'X';
}

// Reads the decimal number at format[pos], moving pos past it. False when it exceeds
// kMaxResult: no field that wide fits the result.
bool readBoundedNumber(std::string_view format, std::size_t &pos, std::size_t &number) {
    number = 0;
    while (pos < format.size() && isDigit(format[pos])) {
        number = number * 10 + static_cast<std::size_t>(format[pos] - '0');
        if (number > kMaxResult) return false;
        ++pos;
    }
    return true;
}

}  // namespace

std::optional<std::string> renderCallerFormat(std::string_view format,
                                              std::span<const int, kCallerFormatValues> values) {
    std::string out;
    std::size_t used = 0;  // values consumed
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos++];
        if (c != '%') {
            out += c;
        } else if (pos < format.size() && format[pos] == '%') {
            out += '%';
            ++pos;
        } else {
            // A conversion: %[flags][width][.precision]conversion, rebuilt into `specifier`.
            std::string specifier = "%";
            while (pos < format.size() && isFlag(format[pos])) specifier += format[pos++];
            std::size_t width = 0;
            if (!readBoundedNumber(format, pos, width)) return std::nullopt;
            if (width > 0) specifier += std::to_string(width);
            if (pos < format.size() && format[pos] == '.') {
                ++pos;
                std::size_t precision = 0;
                if (!readBoundedNumber(format, pos, precision)) return std::nullopt;
                specifier += '.' + std::to_string(precision);
            }
            if (pos >= format.size() || used == values.size()) return std::nullopt;
            const char conversion = format[pos++];
            specifier += conversion;
            // Width and precision are at most kMaxResult, so a piece needs at most that plus a
            // sign or a "0x" prefix.
            std::array<char, kMaxResult + 8> piece{};
            int n = -1;
            if (isSignedConversion(conversion)) {
                n = std::snprintf(piece.data(), piece.size(), specifier.c_str(), values[used]);
            } else if (isUnsignedConversion(conversion)) {
                n = std::snprintf(piece.data(), piece.size(), specifier.c_str(),
                                  static_cast<unsigned>(values[used]));
            } else {
                return std::nullopt;
            }
            if (n < 0 || static_cast<std::size_t>(n) >= piece.size()) return std::nullopt;
            ++used;
            out.append(piece.data(), static_cast<std::size_t>(n));
        }
        if (out.size() > kMaxResult) return std::nullopt;
    }
    return out;
}

}  // namespace zeb::datetime
