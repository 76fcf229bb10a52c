// SPDX-License-Identifier: MIT
// IniNames.h - how the INI store scans text: CP949 characters (a lead byte and the byte after it
// are one character), white space, trimming, and the comparison of section and item names.
//
// Names are equal when they agree without regard to ASCII letter case once surrounding white
// space is removed; sorted lists order them by the same comparison, a single-byte character
// folded to upper case and a double-byte character by its code (lead * 256 + trail), unfolded.
// Only ASCII counts as white space or as a letter: the library may run under any C locale, and
// a settings file must read the same under all of them.
#ifndef ZEB_INI_ININAMES_H
#define ZEB_INI_ININAMES_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/cp949.h"

namespace zeb::ini {

constexpr bool isBlank(unsigned char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Bytes taken by the character that starts at text[pos] (pos < text.size()).
constexpr std::size_t charLength(std::string_view text, std::size_t pos) noexcept {
    return cp949::isLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2
                                                                                             : 1;
}

// The text without leading and trailing white space. A blank that is the second byte of a
// double-byte character is part of that character and stays.
std::string_view trim(std::string_view text) noexcept;

// Whether text[pos] (pos < text.size()) starts a character. Found from pos backwards: the
// lead-range bytes before it pair up from the first of them, which starts a character since
// the byte before it leads nothing.
bool startsChar(std::string_view text, std::size_t pos) noexcept;

// Offset of the last character of a non-empty text (the lead byte when it is double-byte).
std::size_t lastCharStart(std::string_view text) noexcept;

// Orders two names that are already trimmed: <0, 0 or >0.
int compareTrimmedNames(std::string_view a, std::string_view b) noexcept;

// A trimmed name's first eight bytes, folded and packed big-endian, so that most comparisons of
// stored names are one integer comparison; kNoPrefix when those bytes are not all ASCII (then
// byte order and character order may differ, and names compare in full).
inline constexpr std::uint64_t kNoPrefix = ~std::uint64_t{0};
std::uint64_t namePrefix(std::string_view trimmed) noexcept;

// A hash of a trimmed name that names equal by compareTrimmedNames share (its bytes, ASCII
// letters folded), with its prefix known.
std::uint64_t nameHash(std::uint64_t prefix, std::string_view trimmed) noexcept;

// compareTrimmedNames, with both names' prefixes known.
inline int compareNames(std::uint64_t prefixA, std::string_view a, std::uint64_t prefixB,
                        std::string_view b) noexcept {
    if (prefixA == kNoPrefix || prefixB == kNoPrefix) return compareTrimmedNames(a, b);
    if (prefixA != prefixB) return prefixA < prefixB ? -1 : 1;
    // Equal prefixes: the first eight bytes agree (a shorter name agrees to its end, so both
    // have that length), all ASCII, so byte 8 starts a character in both.
    if (a.size() <= 8 || b.size() <= 8)
        return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    return compareTrimmedNames(a.substr(8), b.substr(8));
}

// Equality of two names, trimming both.
inline bool namesEqual(std::string_view a, std::string_view b) noexcept {
    return compareTrimmedNames(trim(a), trim(b)) == 0;
}

}  // namespace zeb::ini

#endif
