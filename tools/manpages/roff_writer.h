// SPDX-License-Identifier: MIT
// A document as man(7) source. Prose is filled; code and tables inside comments are shown line
// for line; every character that roff would read as markup is escaped, and a hyphen that is a
// minus sign or part of code is written as one, so that what a reader copies from the page
// works in a shell or a program.
#ifndef ZEB_MANPAGES_ROFF_WRITER_H
#define ZEB_MANPAGES_ROFF_WRITER_H

#include <string>
#include <string_view>

#include "document.h"

namespace manpages {

std::string writeRoff(const Document &document);

// One line of prose with its font spans, as a roff text line.
std::string roffText(std::string_view line);

}  // namespace manpages

#endif  // ZEB_MANPAGES_ROFF_WRITER_H
