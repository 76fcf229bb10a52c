// SPDX-License-Identifier: MIT
// IniNumbers.h - the text forms of the INI store's numbers, independent of the C locale (a
// settings file written under one locale must read the same under any other).
//   int:    written like "%ld"; read as optional blanks, an optional sign directly before one
//           or more decimal digits, optional blanks, within the range of int.
//   double: written like "%.16g" in the C locale, infinities as "Inf" and "-Inf"; read as "Inf",
//           "+Inf" or "-Inf" in any letter case, otherwise like strtod in the C locale.
#ifndef ZEB_INI_ININUMBERS_H
#define ZEB_INI_ININUMBERS_H

#include <string_view>

namespace zeb::ini {

// Longest text formatInt or formatDouble writes, with room to spare.
inline constexpr int kNumberTextSize = 40;

std::string_view formatInt(int value, char (&buffer)[kNumberTextSize]) noexcept;
std::string_view formatDouble(double value, char (&buffer)[kNumberTextSize]) noexcept;

// True and the number stored when `text` is a valid int; false with `value` untouched otherwise.
bool parseInt(const char *text, int &value) noexcept;

// Always stores what the text converts to (0 when it holds no number); false when the
// conversion overflowed or underflowed or stopped before the end of the text.
bool parseDouble(const char *text, double &value) noexcept;

}  // namespace zeb::ini

#endif
