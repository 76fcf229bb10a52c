// SPDX-License-Identifier: MIT
// json_lines.cpp - a scan of a JSON text that records the line of each value and key. It follows
// the grammar only as far as it must to keep its place; validity is the JSON reader's concern.
#include "ui/json_lines.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace rte::ui {
namespace {

class Scanner {
public:
    Scanner(std::span<const unsigned char> text, std::map<QString, int> &lines)
        : text_(text), lines_(lines) {}

    bool value(const QString &path, int depth) {
        skipSpace();
        if (at_ >= text_.size() || depth > kMaxDepth) return false;
        lines_.emplace(path, line_);
        switch (text_[at_]) {
            case '{':
                return object(path, depth);
            case '[':
                return array(path, depth);
            case '"':
                return string(nullptr);
            default:
                return scalar();
        }
    }

private:
    // Deeper than any panel file goes, and far below what the stack can take.
    static constexpr int kMaxDepth = 64;

    bool object(const QString &path, int depth) {
        ++at_;
        skipSpace();
        if (peek('}')) return true;
        for (;;) {
            skipSpace();
            const int keyLine = line_;
            QByteArray key;
            if (!peekIs('"') || !string(&key)) return false;
            const QString keyPath = path + u'/' + QString::fromUtf8(key);
            lines_.emplace(keyPath, keyLine);
            skipSpace();
            if (!peek(':')) return false;
            // A member is found at its key's line: a fault in its value is shown there too.
            if (!value(keyPath, depth + 1)) return false;
            skipSpace();
            if (peek('}')) return true;
            if (!peek(',')) return false;
        }
    }

    bool array(const QString &path, int depth) {
        ++at_;
        skipSpace();
        if (peek(']')) return true;
        for (int index = 0;; ++index) {
            if (!value(path + u'/' + QString::number(index), depth + 1)) return false;
            skipSpace();
            if (peek(']')) return true;
            if (!peek(',')) return false;
        }
    }

    // A quoted string, its raw bytes kept in `raw` when asked.
    bool string(QByteArray *raw) {
        ++at_;
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') ++at_;
            if (at_ < text_.size() && text_[at_] == '\n') ++line_;
            ++at_;
        }
        if (at_ >= text_.size()) return false;
        if (raw)
            *raw = QByteArray(reinterpret_cast<const char *>(text_.data() + start),
                              static_cast<qsizetype>(at_ - start));
        ++at_;
        return true;
    }

    bool scalar() {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               std::string_view(",]} \t\r\n").find(static_cast<char>(text_[at_])) ==
                   std::string_view::npos)
            ++at_;
        return at_ > start;
    }

    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\r' || text_[at_] == '\n')) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
    }

    bool peekIs(char c) const {
        return at_ < text_.size() && text_[at_] == static_cast<unsigned char>(c);
    }

    bool peek(char c) {
        if (!peekIs(c)) return false;
        ++at_;
        return true;
    }

    std::span<const unsigned char> text_;
    std::map<QString, int> &lines_;
    std::size_t at_ = 0;
    int line_ = 1;
};

}  // namespace

JsonLines::JsonLines(std::span<const unsigned char> text) {
    Scanner(text, lines_).value(QString(), 0);
}

int JsonLines::line(const QString &path) const {
    const auto it = lines_.find(path);
    return it == lines_.end() ? 0 : it->second;
}

int lineAtOffset(std::span<const unsigned char> text, qsizetype offset) {
    const auto end = text.begin() + std::clamp<qsizetype>(offset, 0, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace rte::ui
