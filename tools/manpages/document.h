// SPDX-License-Identifier: MIT
// The body of a manual page as the readers see it and the roff writer prints it: a list of
// blocks, independent of where the text came from (a C header's comments, a Markdown file).
//
// Prose lines carry inline fonts as control bytes, so that no reader has to know roff and no
// escaping happens twice: kBold or kItalic starts a span, kRoman ends it. Everything else in a
// line is the source's own text (UTF-8).
#ifndef ZEB_MANPAGES_DOCUMENT_H
#define ZEB_MANPAGES_DOCUMENT_H

#include <string>
#include <vector>

namespace manpages {

inline constexpr char kBold = '\x02';
inline constexpr char kItalic = '\x03';
inline constexpr char kRoman = '\x01';

enum class BlockKind {
    Heading,      // level 1: a section (.SH), level 2: a subsection (.SS); `lines[0]` is its title
    Paragraph,    // prose, filled
    Bullet,       // one item of a bulleted list, prose
    Literal,      // lines shown as written (a table of modes inside a comment)
    Code,         // source code shown as written
    Term,         // `term` in bold, then `children` indented below it (an enumerator, a member)
    Declaration,  // function prototypes (`lines`, one each), then `children` indented below them
};

struct Block {
    BlockKind kind = BlockKind::Paragraph;
    int level = 0;
    std::string term;
    std::vector<std::string> lines;
    std::vector<Block> children;
    // A Paragraph that starts on the next line rather than after a blank one (the columns of a
    // table row under its term).
    bool tight = false;
};

using Document = std::vector<Block>;

}  // namespace manpages

#endif  // ZEB_MANPAGES_DOCUMENT_H
