// SPDX-License-Identifier: MIT
#include "c_scanner.h"

#include <cctype>

namespace manpages {
namespace {

// An empty line counts as blank.
bool isBlank(std::string_view line) {
    for (char c : line) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Skips only spaces and tabs, so any other whitespace before '#' keeps a line from being a
// directive.
std::string_view trimmedStart(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    return line.substr(i);
}

// Splits text in one pass into Code, Comment, Blank and Directive segments. pos_ is the read
// position, lineBegin_ the offset columns count from, and codeOnLine_ records whether code has
// appeared on the current line.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::vector<Segment> run() {
        while (pos_ < text_.size()) {
            // Blank and directive lines are taken whole at a line's start; lineWhole then moves
            // pos_, and the loop begins again.
            if (atLineStart_ && lineWhole()) continue;
            atLineStart_ = false;
            const char c = text_[pos_];
            const char next = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
            // Newlines stay in Code segments, so code keeps its line breaks.
            if (c == '\n') {
                code("\n");
                ++pos_;
                startLine();
            } else if (c == '/' && next == '*') {
                blockComment();
            } else if (c == '/' && next == '/') {
                // A line comment ends before its newline, which the next pass adds to Code.
                const size_t end = lineEnd(pos_);
                comment(text_.substr(pos_, end - pos_));
                pos_ = end;
            } else if (c == '"' || c == '\'') {
                literal(c);
            } else {
                // Indentation alone does not mark code on a line, so an indented comment still
                // counts as standing alone.
                if (!std::isspace(static_cast<unsigned char>(c))) codeOnLine_ = true;
                code(text_.substr(pos_, 1));
                ++pos_;
            }
        }
        return std::move(out_);
    }

private:
    size_t lineEnd(size_t from) const {
        const size_t end = text_.find('\n', from);
        return end == std::string_view::npos ? text_.size() : end;
    }

    void startLine() {
        atLineStart_ = true;
        codeOnLine_ = false;
        lineBegin_ = pos_;
    }

    // Lines that are one thing whole: blank lines and preprocessor lines. True when it took one.
    bool lineWhole() {
        size_t end = lineEnd(pos_);
        const std::string_view line = text_.substr(pos_, end - pos_);
        if (isBlank(line)) {
            out_.push_back({Segment::Kind::Blank, {}, 0, false});
        } else if (trimmedStart(line).starts_with('#')) {
            std::string directive(line);
            // A trailing backslash joins the next line, with '\n' kept between the parts, until a
            // line lacks one or the text ends.
            while (!directive.empty() && directive.back() == '\\' && end < text_.size()) {
                const size_t nextEnd = lineEnd(end + 1);
                directive += '\n';
                directive += text_.substr(end + 1, nextEnd - end - 1);
                end = nextEnd;
            }
            out_.push_back({Segment::Kind::Directive, std::move(directive), 0, false});
        } else {
            return false;
        }
        // Steps past the newline unless the line ended the text.
        pos_ = end < text_.size() ? end + 1 : end;
        startLine();
        return true;
    }

    void blockComment() {
        const size_t close = text_.find("*/", pos_ + 2);
        // An unclosed comment runs to the end of the text.
        const size_t end = close == std::string_view::npos ? text_.size() : close + 2;
        const std::string_view body = text_.substr(pos_, end - pos_);
        comment(body);
        pos_ = end;
        // Columns after a comment that spans lines count from the line it ends on.
        const size_t lastBreak = body.rfind('\n');
        if (lastBreak != std::string_view::npos) lineBegin_ = pos_ - (body.size() - lastBreak - 1);
    }

    void comment(std::string_view body) {
        // The column is the offset from lineBegin_, and the flag tells whether code came before
        // the comment on its line.
        out_.push_back({Segment::Kind::Comment, std::string(body),
                        static_cast<int>(pos_ - lineBegin_), codeOnLine_});
    }

    void literal(char quote) {
        size_t end = pos_ + 1;
        while (end < text_.size() && text_[end] != quote && text_[end] != '\n') {
            // A backslash skips the next character, so an escaped quote does not end the literal.
            // A newline ends an unclosed one.
            end += text_[end] == '\\' ? 2 : 1;
        }
        // Takes in the closing quote; min keeps end within the text when the literal is unclosed
        // or ends in a backslash.
        end = std::min(end + 1, text_.size());
        codeOnLine_ = true;
        code(text_.substr(pos_, end - pos_));
        pos_ = end;
    }

    void code(std::string_view piece) {
        // Consecutive code pieces join one segment, which a comment, blank line or directive ends.
        if (out_.empty() || out_.back().kind != Segment::Kind::Code) {
            out_.push_back({Segment::Kind::Code, {}, 0, false});
        }
        out_.back().text += piece;
    }

    std::string_view text_;
    size_t pos_ = 0;
    size_t lineBegin_ = 0;
    bool atLineStart_ = true;
    bool codeOnLine_ = false;
    std::vector<Segment> out_;
};

}  // namespace

std::vector<Segment> scanHeader(std::string_view text) {
    return Scanner(text).run();
}

}  // namespace manpages
