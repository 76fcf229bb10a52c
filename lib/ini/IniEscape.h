// SPDX-License-Identifier: MIT
// IniEscape.h - the escaped form in which the INI store keeps and writes string values, and its
// decoding. Escaping keeps a string on one line and makes its quotes unambiguous:
//   TAB \t, LF \n, CR \r, " \", \ \\, other control characters (1-31, 127) \xhh;
//   a CP949 double-byte character is copied as it is.
// A lead byte that is not followed by an ordinary byte (it is the last byte, or a control
// character follows it) is written as \xhh: copied raw it would swallow the closing quote or put
// a line break into the file. Decoding reverses all of this, so that decode(escape(s)) == s for
// every string s.
#ifndef ZEB_INI_INIESCAPE_H
#define ZEB_INI_INIESCAPE_H

#include <string>
#include <string_view>

namespace zeb::ini {

// Appends the escaped form of `text` to `out`.
void appendEscaped(std::string_view text, std::string &out);

// Appends the decoded form of `escaped` to `out`. Malformed escapes that escaping never makes
// are read leniently and never past the end: "\x" without two hex digits gives "x", a backslash
// before a double-byte character gives that character, a backslash at the very end is dropped.
void appendDecoded(std::string_view escaped, std::string &out);

}  // namespace zeb::ini

#endif
