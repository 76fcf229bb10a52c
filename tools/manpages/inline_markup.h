// SPDX-License-Identifier: MIT
// Inline code spans (`name`) of a source's prose turned into the document's font spans.
#ifndef ZEB_MANPAGES_INLINE_MARKUP_H
#define ZEB_MANPAGES_INLINE_MARKUP_H

#include <string>
#include <string_view>
#include <vector>

namespace manpages {

// Each `...` pair becomes a span in `font` (kBold or kItalic); a backtick without its partner
// stays as written.
std::string markCodeSpans(std::string_view text, char font);

// The lines of a paragraph as one, a blank between them.
std::string joined(const std::vector<std::string> &lines);

}  // namespace manpages

#endif  // ZEB_MANPAGES_INLINE_MARKUP_H
