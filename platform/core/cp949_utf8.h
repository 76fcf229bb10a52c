// SPDX-License-Identifier: MIT
// cp949_utf8.h - CP949 <-> UTF-8 through glibc iconv, with no window-system dependency: the
// core prints headless pop-ups with it, and the toolkit layer builds its Unicode texts on it.
#ifndef RTE_CORE_CP949_UTF8_H
#define RTE_CORE_CP949_UTF8_H

#include <optional>
#include <string>
#include <string_view>

namespace rte {

// Bytes that are not valid CP949 become U+FFFD.
std::string cp949ToUtf8(std::string_view cp949);

// Characters CP949 cannot hold (and bytes that are not UTF-8) become '?'.
std::string utf8ToCp949(std::string_view utf8);

// The CP949 form of a UTF-8 text, or nothing when a sequence of it has none (or is not UTF-8).
// Note that iconv drops the plane-14 tag characters without a word: callers that must not lose
// a character check it with cp949Encodes first.
std::optional<std::string> utf8ToCp949Exact(std::string_view utf8);

// Whether CP949 encodes the code point `c` (as one or two bytes; a tag character that iconv
// would drop is not encoded).
bool cp949Encodes(char32_t c);

}  // namespace rte

#endif
