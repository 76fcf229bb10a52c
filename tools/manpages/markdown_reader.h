// SPDX-License-Identifier: MIT
// A reference written in Markdown as the body of a manual page: the title heading opens the
// description, "##" headings are sections and "###" subsections; paragraphs, "-" and "1." lists,
// fenced code and pipe tables. A table row becomes an entry headed by its first cell, with each
// further cell on a line of its own after its column's name, so that it reads on a terminal of
// any width. Inline code and bold are bold, emphasis italic; a link shows its text.
#ifndef ZEB_MANPAGES_MARKDOWN_READER_H
#define ZEB_MANPAGES_MARKDOWN_READER_H

#include <string_view>

#include "document.h"

namespace manpages {

Document readMarkdown(std::string_view text);

}  // namespace manpages

#endif  // ZEB_MANPAGES_MARKDOWN_READER_H
