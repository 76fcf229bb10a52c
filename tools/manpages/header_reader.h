// SPDX-License-Identifier: MIT
// A public C header as the body of its library's manual page. The header is written as the
// library's manual already: a file comment with the conventions of every call, sections opened by
// "/* ---- Title ---- */", and a contract comment directly above each declaration. The page shows
// the file comment as its description, each section as a subsection, each function's prototype
// with its contract below it, each type or constant as its code, and the comments inside enums
// and structs as a list of their enumerators and members. A comment followed by an empty line
// is prose of its section; a #define without a comment, the include guard and the language
// linkage lines are not part of the interface and are left out.
#ifndef ZEB_MANPAGES_HEADER_READER_H
#define ZEB_MANPAGES_HEADER_READER_H

#include <string>
#include <string_view>
#include <vector>

#include "document.h"

namespace manpages {

struct HeaderPage {
    Document body;
    std::vector<std::string> functions;  // every function declared, once each, in header order
};

HeaderPage readHeader(std::string_view text);

}  // namespace manpages

#endif  // ZEB_MANPAGES_HEADER_READER_H
