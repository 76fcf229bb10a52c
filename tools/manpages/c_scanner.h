// SPDX-License-Identifier: MIT
// Cuts a C header into what its manual page is made of: stretches of code, comments (with where
// they stand), blank lines and preprocessor lines. It knows C's lexical rules only as far as a
// header needs them: comments, string and character literals, line continuations.
#ifndef ZEB_MANPAGES_C_SCANNER_H
#define ZEB_MANPAGES_C_SCANNER_H

#include <string>
#include <string_view>
#include <vector>

namespace manpages {

struct Segment {
    enum class Kind { Code, Comment, Blank, Directive };
    Kind kind = Kind::Code;
    // Code: as written, line breaks kept. Comment: from its opening to its closing delimiter.
    // Directive: the whole line, continuation lines joined by line breaks.
    std::string text;
    int column = 0;         // Comment: the column its opening delimiter stands in
    bool trailing = false;  // Comment: code stands before it on its first line
};

std::vector<Segment> scanHeader(std::string_view text);

}  // namespace manpages

#endif  // ZEB_MANPAGES_C_SCANNER_H
