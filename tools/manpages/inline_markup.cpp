// SPDX-License-Identifier: MIT
#include "inline_markup.h"

#include "document.h"

namespace manpages {

// Turns backtick pairs into font spans and joins a paragraph's lines. markCodeSpans copies text up
// to each opening backtick, then the span between font and kRoman, and copies the rest unchanged
// from a backtick without a partner.
std::string markCodeSpans(std::string_view text, char font) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('`', pos);
        const size_t close = open == std::string_view::npos ? open : text.find('`', open + 1);
        if (close == std::string_view::npos) {
            out += text.substr(pos);
            break;
        }
        out += text.substr(pos, open - pos);
        out += font;
        out += text.substr(open + 1, close - open - 1);
        out += kRoman;
        pos = close + 1;
    }
    return out;
}

std::string joined(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &l : lines) text += (text.empty() ? "" : " ") + l;
    return text;
}

}  // namespace manpages
