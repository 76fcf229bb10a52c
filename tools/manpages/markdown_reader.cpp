// SPDX-License-Identifier: MIT
#include "markdown_reader.h"

#include <cctype>
#include <string>
#include <vector>

#include "inline_markup.h"

namespace manpages {
namespace {

// Reads a Markdown reference into document blocks line by line: fenced code, headings, pipe
// tables, list items and paragraphs. Paragraph and item lines gather in the last block while open_
// is set, and close() joins them and applies inline markup only when the block ends, so emphasis
// may span lines. inlineText marks code spans first, then bold, italics, link text and backslash
// escapes outside them. A table becomes one Term per row, each further cell a tight paragraph
// labelled with its column's header.
std::string_view trimmed(std::string_view s) {
    const size_t start = s.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    const size_t end = s.find_last_not_of(" \t");
    return s.substr(start, end - start + 1);
}

// Inline code first, so that nothing inside a code span is taken for emphasis or a link.
std::string inlineText(std::string_view text) {
    const std::string coded = markCodeSpans(text, kBold);
    std::string out;
    bool inCode = false;
    for (size_t i = 0; i < coded.size(); ++i) {
        const char c = coded[i];
        // Here font bytes stand only around code spans, so everything from one up to kRoman is
        // copied untouched.
        if (c == kBold || c == kItalic) inCode = true;
        if (c == kRoman) inCode = false;
        if (inCode || c == kBold || c == kItalic || c == kRoman) {
            out += c;
            continue;
        }
        // A backslash before punctuation keeps that character literally: "\*" gives "*".
        if (c == '\\' && i + 1 < coded.size() &&
            std::ispunct(static_cast<unsigned char>(coded[i + 1]))) {
            out += coded[++i];
        } else if (coded.compare(i, 2, "**") == 0) {
            const size_t close = coded.find("**", i + 2);
            // An unclosed "**" is copied one star at a time.
            if (close == std::string::npos) {
                out += c;
                continue;
            }
            out += kBold + coded.substr(i + 2, close - i - 2) + kRoman;
            // close + 1 and the loop's step together skip both closing stars.
            i = close + 1;
        } else if (c == '*' && i + 1 < coded.size() && coded[i + 1] != ' ' &&
                   coded.find('*', i + 1) != std::string::npos) {
            const size_t close = coded.find('*', i + 1);
            out += kItalic + coded.substr(i + 1, close - i - 1) + kRoman;
            i = close;
        } else if (const size_t middle = coded.find("](", i);
                   c == '[' && middle != std::string::npos &&
                   coded.find(')', middle) != std::string::npos) {
            out += coded.substr(i + 1, middle - i - 1);
            i = coded.find(')', middle);
        } else {
            out += c;
        }
    }
    return out;
}

// Outer pipes are cut, an escaped final "\|" kept; cells split at '|' outside backticks and "\|"
// becomes '|', so "| `a|b` | x |" gives "`a|b`" and "x", backticks left for inlineText.
std::vector<std::string> cells(std::string_view row) {
    row = trimmed(row);
    if (row.starts_with('|')) row.remove_prefix(1);
    if (row.ends_with('|') && !row.ends_with("\\|")) row.remove_suffix(1);
    std::vector<std::string> out(1);
    bool code = false;
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '`') code = !code;
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            out.back() += '|';
            ++i;
        } else if (row[i] == '|' && !code) {
            out.emplace_back();
        } else {
            out.back() += row[i];
        }
    }
    for (std::string &c : out) c = std::string(trimmed(c));
    return out;
}

// Alignment rows such as "|---|:--:|"; an empty row counts too.
bool isRuleRow(std::string_view row) {
    return trimmed(row).find_first_not_of("|-: ") == std::string_view::npos;
}

// "- ", "* " or "12. " at the start of a line: the marker's length, else 0.
size_t listMarker(std::string_view line) {
    if (line.starts_with("- ") || line.starts_with("* ")) return 2;
    size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    // "12. x" gives 4: the digits and ". ".
    return digits > 0 && line.substr(digits).starts_with(". ") ? digits + 2 : 0;
}

class MarkdownReader {
public:
    Document run(std::string_view text) {
        std::vector<std::string_view> lines;
        // A text ending in a newline gives a last, empty line.
        for (size_t pos = 0; pos <= text.size();) {
            const size_t end = text.find('\n', pos);
            lines.push_back(
                text.substr(pos, end == std::string_view::npos ? text.npos : end - pos));
            if (end == std::string_view::npos) break;
            pos = end + 1;
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            const std::string_view t = trimmed(line);
            // A fence's lines are kept as written up to the next fence line or the end of the
            // text.
            if (t.starts_with("```")) {
                close();
                Block code{BlockKind::Code, 0, {}, {}, {}, false};
                while (++i < lines.size() && !trimmed(lines[i]).starts_with("```")) {
                    code.lines.emplace_back(lines[i]);
                }
                out_.push_back(std::move(code));
            } else if (t.starts_with('#')) {
                close();
                heading(t);
            } else if (t.starts_with('|')) {
                close();
                size_t end = i;
                while (end < lines.size() && trimmed(lines[end]).starts_with('|')) ++end;
                table({lines.begin() + static_cast<std::ptrdiff_t>(i),
                       lines.begin() + static_cast<std::ptrdiff_t>(end)});
                i = end - 1;
            } else if (t.empty()) {
                close();
            } else if (const size_t marker = listMarker(t); marker > 0) {
                close();
                Block item{BlockKind::Bullet, 0, {}, {std::string(t.substr(marker))}, {}, false};
                // A numbered item keeps its number, without the dot, in term.
                if (std::isdigit(static_cast<unsigned char>(t[0])))
                    item.term = std::string(t.substr(0, marker - 1));
                out_.push_back(std::move(item));
                open_ = true;
            } else if (open_ &&
                       (out_.back().kind == BlockKind::Paragraph ||
                        (out_.back().kind == BlockKind::Bullet && line.starts_with(' ')))) {
                // A paragraph takes every following non-blank line; a list item only indented
                // lines, so an unindented line after it opens a paragraph.
                out_.back().lines.emplace_back(t);
            } else {
                close();
                out_.push_back({BlockKind::Paragraph, 0, {}, {std::string(t)}, {}, false});
                open_ = true;
            }
        }
        close();
        return std::move(out_);
    }

private:
    // A paragraph or list item is complete: its inline markup may span its lines.
    void close() {
        if (open_) out_.back().lines = {inlineText(joined(out_.back().lines))};
        open_ = false;
    }

    void heading(std::string_view t) {
        size_t level = 0;
        while (level < t.size() && t[level] == '#') ++level;
        const std::string title = inlineText(trimmed(t.substr(level)));
        // A level-one heading opens DESCRIPTION and its own title is dropped; "##" gives a
        // section, "###" and deeper a subsection.
        if (level == 1) {
            out_.push_back({BlockKind::Heading, 1, {}, {"DESCRIPTION"}, {}, false});
        } else {
            out_.push_back({BlockKind::Heading, level == 2 ? 1 : 2, {}, {title}, {}, false});
        }
    }

    void table(const std::vector<std::string_view> &rows) {
        if (rows.empty()) return;
        const std::vector<std::string> header = cells(rows.front());
        for (size_t r = 1; r < rows.size(); ++r) {
            if (isRuleRow(rows[r])) continue;
            const std::vector<std::string> row = cells(rows[r]);
            // The first cell is the row's term; each further non-empty cell is a tight paragraph
            // led by its column's header: "| size | 4 |" under "| Name | Default |" gives size
            // with "Default: 4".
            Block entry{BlockKind::Term, 0, inlineText(row.front()), {}, {}, false};
            for (size_t c = 1; c < row.size(); ++c) {
                if (row[c].empty()) continue;
                std::string line =
                    c < header.size() && !header[c].empty() ? inlineText(header[c]) + ": " : "";
                entry.children.push_back(
                    {BlockKind::Paragraph, 0, {}, {line + inlineText(row[c])}, {}, true});
            }
            out_.push_back(std::move(entry));
        }
    }

    Document out_;
    bool open_ = false;
};

}  // namespace

Document readMarkdown(std::string_view text) {
    return MarkdownReader().run(text);
}

}  // namespace manpages
