// SPDX-License-Identifier: MIT
// IniEscape.cpp - escaping and decoding of string values (see IniEscape.h).
#include "IniEscape.h"

#include "IniNames.h"

namespace zeb::ini {

namespace {

// DEL (127) counts along with bytes 0 to 31; any of these written raw could break the one-line
// quoted form.
constexpr bool isControl(unsigned char c) noexcept {
    return c < 32 || c == 127;
}

constexpr char kHexDigits[] = "0123456789abcdef";

// The high nibble comes first and the digits are lower case, so byte 0x1B becomes "\x1b".
void appendHexEscape(unsigned char c, std::string &out) {
    const char escape[] = {'\\', 'x', kHexDigits[c >> 4], kHexDigits[c & 15]};
    out.append(escape, sizeof escape);
}

constexpr int hexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void appendEscaped(std::string_view text, std::string &out) {
    // Reserves the text size plus an eighth plus 8 bytes as a guess at the room escapes take; more
    // escapes than that just grow the string.
    out.reserve(out.size() + text.size() + text.size() / 8 + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (cp949::isLeadByte(c)) {
            // Whatever non-control byte follows a lead byte is copied unescaped as its trail, a
            // quote or backslash included, and the loop steps past both bytes.
            if (i + 1 < text.size() && !isControl(static_cast<unsigned char>(text[i + 1]))) {
                out.append(text.data() + i, 2);
                ++i;
            } else {
                appendHexEscape(c, out);
            }
            continue;
        }
        switch (c) {
            case '\t':
                out.append("\\t");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            default:
                if (isControl(c))
                    appendHexEscape(c, out);
                else
                    out.push_back(static_cast<char>(c));
        }
    }
}

void appendDecoded(std::string_view escaped, std::string &out) {
    out.reserve(out.size() + escaped.size());
    std::size_t i = 0;
    while (i < escaped.size()) {
        const char c = escaped[i];
        if (c != '\\') {
            // Whole characters are copied, so a trail byte that equals a backslash is never read
            // as the start of an escape.
            const std::size_t length = charLength(escaped, i);
            out.append(escaped.data() + i, length);
            i += length;
            continue;
        }
        // The increment moves past the backslash, so i now points at the escaped character.
        if (++i == escaped.size()) break;  // a lone backslash at the end is dropped
        const char next = escaped[i];
        switch (next) {
            case 'n':
                out.push_back('\n');
                ++i;
                continue;
            case 'r':
                out.push_back('\r');
                ++i;
                continue;
            case 't':
                out.push_back('\t');
                ++i;
                continue;
            case 'x':
                // The check i + 2 < size makes sure both digits exist. With "\x41" and i on the x,
                // 4 * 16 + 1 gives 65, and i moves 3 bytes to the end of the escape.
                if (i + 2 < escaped.size() && hexValue(escaped[i + 1]) >= 0 &&
                    hexValue(escaped[i + 2]) >= 0) {
                    out.push_back(static_cast<char>(hexValue(escaped[i + 1]) * 16 +
                                                    hexValue(escaped[i + 2])));
                    i += 3;
                    continue;
                }
                break;
            default:
                break;
        }
        // Any other escaped character stands for itself, a double-byte one included.
        const std::size_t length = charLength(escaped, i);
        out.append(escaped.data() + i, length);
        i += length;
    }
}

}  // namespace zeb::ini
