// SPDX-License-Identifier: MIT
// codepage.h - CP949 <-> Unicode at the toolkit boundary. Every text of the engine's API is
// CP949; Qt speaks Unicode. These calls are the only place where the two meet.
#ifndef RTE_TOOLKIT_CODEPAGE_H
#define RTE_TOOLKIT_CODEPAGE_H

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace rte {

// Bytes that are not valid CP949 become U+FFFD; a null pointer is an empty text.
QString fromCp949(std::string_view bytes);
inline QString fromCp949(const char *text) {
    return text ? fromCp949(std::string_view(text)) : QString();
}

// Characters CP949 cannot hold become '?'. For texts the engine or a program made; what a user
// entered goes through toCp949Exact, so that a substitute is never stored for it.
std::string toCp949(QStringView text);

// Whether an engine text can hold the character `c` (a code point): CP949 encodes it, and it is
// not U+0000, which would end the C text it travels in. Nothing outside the Basic Multilingual
// Plane qualifies (iconv would silently drop the plane-14 tag characters rather than refuse
// them), so no surrogate half does either.
bool cp949Holds(char32_t c);
// Whether every character of `text` passes cp949Holds.
bool cp949HoldsAll(QStringView text);

// The CP949 form of `text`, or nothing when a character of it fails cp949Holds.
std::optional<std::string> toCp949Exact(QStringView text);

}  // namespace rte

#endif
