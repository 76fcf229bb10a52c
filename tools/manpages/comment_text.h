// SPDX-License-Identifier: MIT
// The text of one C comment as the document's blocks. Comments are written as prose paragraphs
// separated by empty lines; a line that starts with "- " opens a list item (its continuation
// lines are indented further); lines indented by two or more columns beyond the text are a
// table or an example and are kept as written. Backtick spans name parameters: italics.
#ifndef ZEB_MANPAGES_COMMENT_TEXT_H
#define ZEB_MANPAGES_COMMENT_TEXT_H

#include <string_view>

#include "document.h"

namespace manpages {

// `comment` runs from its opening "/*" (or "//") to its closing delimiter; `column` is the one
// the opening delimiter stands in, against which the indentation of later lines is measured.
Document commentBlocks(std::string_view comment, int column);

}  // namespace manpages

#endif  // ZEB_MANPAGES_COMMENT_TEXT_H
