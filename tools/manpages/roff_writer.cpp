// SPDX-License-Identifier: MIT
#include "roff_writer.h"

#include <cctype>

namespace manpages {
namespace {

bool isAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// A line that would begin with a control character, or with blanks (which break the filling),
// is guarded with the zero-width escape.
std::string guarded(std::string line) {
    if (line.starts_with('.') || line.starts_with('\'')) line.insert(0, "\\&");
    return line;
}

std::string codeChar(char c) {
    switch (c) {
        case '\\':
            return "\\e";
        case '-':
            return "\\-";
        case '\'':
            return "\\(aq";
        case '`':
            return "\\(ga";
        default:
            return std::string(1, c);
    }
}

std::string roffCode(std::string_view line) {
    std::string out;
    for (char c : line) out += codeChar(c);
    return line.empty() ? "\\&" : guarded(out);
}

// A text as one quoted argument of a macro (a heading), with its inline fonts.
std::string macroArgument(std::string_view text) {
    std::string out = "\"";
    for (char c : roffText(text)) {
        if (c == '"') {
            out += "\\(dq";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char &c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

class Writer {
public:
    std::string run(const Document &document) {
        for (const Block &block : document) write(block);
        return std::move(out_);
    }

private:
    void line(std::string_view text) {
        out_ += text;
        out_ += '\n';
    }

    void prose(const Block &block) {
        for (const std::string &l : block.lines) line(roffText(l));
    }

    void verbatim(const Block &block, int indent) {
        line(".RS " + std::to_string(indent));
        line(".nf");
        for (const std::string &l : block.lines) line(roffCode(l));
        line(".fi");
        line(".RE");
    }

    // `first`: the block opens an indented body, where it follows its heading without a gap.
    void write(const Block &block, bool first = false) {
        switch (block.kind) {
            case BlockKind::Heading:
                line((block.level == 1 ? ".SH " + macroArgument(upper(block.lines.front()))
                                       : ".SS " + macroArgument(block.lines.front())));
                break;
            case BlockKind::Paragraph:
                if (!first) line(block.tight ? ".br" : ".PP");
                prose(block);
                break;
            case BlockKind::Bullet:
                line(block.term.empty() ? ".IP \\(bu 2"
                                        : ".IP " + macroArgument(block.term) + " 4");
                prose(block);
                break;
            case BlockKind::Literal:
            case BlockKind::Code:
                if (!first) line(".PP");
                verbatim(block, block.kind == BlockKind::Code ? 4 : 2);
                break;
            case BlockKind::Term:
                line(".TP");
                line(roffText(block.term));
                children(block, ".IP");
                break;
            case BlockKind::Declaration:
                line(".PP");
                for (size_t i = 0; i < block.lines.size(); ++i) {
                    if (i > 0) line(".br");
                    line(roffText(kBold + block.lines[i] + kRoman));
                }
                if (!block.children.empty()) {
                    line(".RS 4");
                    children(block, ".PP");
                    line(".RE");
                }
                break;
        }
    }

    // The body under a term or a declaration: its first paragraph follows directly, later ones
    // keep the body's indentation.
    void children(const Block &block, std::string_view paragraph) {
        for (size_t i = 0; i < block.children.size(); ++i) {
            const Block &child = block.children[i];
            if (child.kind == BlockKind::Paragraph && i > 0) {
                line(child.tight ? ".br" : paragraph);
                prose(child);
            } else if (child.kind == BlockKind::Literal && paragraph == ".IP") {
                line(".IP");
                line(".nf");
                for (const std::string &l : child.lines) line(roffCode(l));
                line(".fi");
            } else {
                write(child, i == 0);
            }
        }
    }

    std::string out_;
};

}  // namespace

std::string roffText(std::string_view line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    std::string out;
    bool span = false;    // inside a font span: a name or code, escaped as code
    bool option = false;  // inside a word that starts with a minus: an option, all minus signs
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const char prev = i > 0 ? line[i - 1] : ' ';
        const char next = i + 1 < line.size() ? line[i + 1] : ' ';
        if (c == kBold || c == kItalic || c == kRoman) {
            span = c != kRoman;
            out += c == kBold ? "\\fB" : c == kItalic ? "\\fI" : "\\fR";
        } else if (span) {
            out += codeChar(c);
        } else if (c == '-') {
            // A minus sign (-1) or an option (-fexec-charset) is the ASCII minus; a hyphen
            // inside a word (run-time) stays a hyphen.
            const bool minus = option || std::isdigit(static_cast<unsigned char>(next)) ||
                               (!isAlnum(prev) && (isAlnum(next) || next == '-'));
            option = minus && !std::isdigit(static_cast<unsigned char>(next));
            out += minus ? "\\-" : "-";
        } else if (c == '\\') {
            out += "\\e";
        } else {
            if (c == ' ') option = false;
            out += c;
        }
    }
    return guarded(out);
}

std::string writeRoff(const Document &document) {
    return Writer().run(document);
}

}  // namespace manpages
