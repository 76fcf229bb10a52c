// SPDX-License-Identifier: MIT
#include "comment_text.h"

#include <algorithm>
#include <vector>

#include "inline_markup.h"

namespace manpages {
namespace {

struct Line {
    int indent = 0;  // columns beyond the comment's text column
    std::string_view text;
};

int leadingSpaces(std::string_view s) {
    int n = 0;
    while (n < static_cast<int>(s.size()) && s[static_cast<size_t>(n)] == ' ') ++n;
    return n;
}

std::string_view trimmed(std::string_view s) {
    const size_t start = s.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    const size_t end = s.find_last_not_of(" \t");
    return s.substr(start, end - start + 1);
}

std::vector<std::string_view> splitLines(std::string_view s) {
    std::vector<std::string_view> lines;
    size_t pos = 0;
    for (;;) {
        const size_t end = s.find('\n', pos);
        lines.push_back(s.substr(pos, end == std::string_view::npos ? s.npos : end - pos));
        if (end == std::string_view::npos) return lines;
        pos = end + 1;
    }
}

// The comment without its delimiters, each line with its indentation beyond the text column.
// Two layouts are known: the block whose lines start with " * ", and the one whose later lines
// are indented to the text of the first.
std::vector<Line> commentLines(std::string_view comment, int column) {
    if (comment.starts_with("//")) return {{0, trimmed(comment.substr(2))}};
    comment.remove_prefix(2);
    if (comment.ends_with("*/")) comment.remove_suffix(2);
    std::vector<std::string_view> raw = splitLines(comment);
    const bool starred = raw.size() > 1 && trimmed(raw.front()).empty() &&
                         std::all_of(raw.begin() + 1, raw.end(), [](std::string_view l) {
                             return trimmed(l).empty() || trimmed(l).starts_with('*');
                         });
    std::vector<Line> lines;
    for (size_t i = 0; i < raw.size(); ++i) {
        std::string_view l = raw[i];
        if (starred) {
            if (i == 0) continue;
            l = trimmed(l).empty() ? std::string_view{} : l.substr(l.find('*') + 1);
            if (l.starts_with(' ')) l.remove_prefix(1);
            lines.push_back({leadingSpaces(l), trimmed(l)});
        } else if (i == 0) {
            lines.push_back({0, trimmed(l)});
        } else {
            lines.push_back({std::max(0, leadingSpaces(l) - (column + 3)), trimmed(l)});
        }
    }
    return lines;
}

}  // namespace

Document commentBlocks(std::string_view comment, int column) {
    Document blocks;
    int itemIndent = -1;  // the indentation of the list item being read, -1 outside a list
    bool open = false;    // the last block takes further lines
    for (const Line &line : commentLines(comment, column)) {
        if (line.text.empty()) {
            open = false;
            itemIndent = -1;
            continue;
        }
        const bool item = line.text.starts_with("- ");
        BlockKind kind = BlockKind::Paragraph;
        // A bullet's own line, or a line indented under it, belongs to the bullet.
        if (item || (itemIndent >= 0 && line.indent > itemIndent)) {
            kind = BlockKind::Bullet;
        } else if (line.indent >= 2) {
            kind = BlockKind::Literal;
        }
        if (kind != BlockKind::Bullet) itemIndent = -1;
        const bool continues = open && !item && blocks.back().kind == kind;
        if (!continues) blocks.push_back({kind, 0, {}, {}, {}, false});
        if (item) itemIndent = line.indent;
        Block &block = blocks.back();
        if (kind == BlockKind::Literal) {
            block.lines.push_back(std::string(static_cast<size_t>(line.indent), ' ') +
                                  std::string(line.text));
        } else {
            block.lines.emplace_back(item ? line.text.substr(2) : line.text);
        }
        open = true;
    }
    for (Block &block : blocks) {
        if (block.kind != BlockKind::Literal) {
            // One line a paragraph, so that a name may be broken across the comment's lines.
            block.lines = {markCodeSpans(joined(block.lines), kItalic)};
            continue;
        }
        // A table inside a comment is shown from its own left edge.
        int least = 1 << 30;
        for (const std::string &l : block.lines) least = std::min(least, leadingSpaces(l));
        for (std::string &l : block.lines) l.erase(0, static_cast<size_t>(least));
    }
    return blocks;
}

}  // namespace manpages
