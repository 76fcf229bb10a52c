// SPDX-License-Identifier: MIT
// cp949.h - the few facts about CP949 text that the engine and the library both need: which
// bytes lead a double-byte character, and how to cut or copy a text into a fixed buffer without
// splitting one. Header-only and free of any toolkit, so every layer can include it.
#ifndef ZEB_COMMON_CP949_H
#define ZEB_COMMON_CP949_H

#include <cstddef>
#include <cstring>
#include <string_view>

namespace zeb::cp949 {

// A lead byte starts a two-byte character; the byte after it belongs to that character.
constexpr bool isLeadByte(unsigned char c) noexcept {
    return c >= 0x81 && c <= 0xFE;
}

// Length of the longest prefix of `text` of at most `limit` bytes that ends on a character
// boundary. A lead byte at the very end of `text` (a damaged text) counts as one character.
constexpr std::size_t fitLength(std::string_view text, std::size_t limit) noexcept {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t step =
            (isLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) ? 2 : 1;
        if (pos + step > limit) break;
        pos += step;
    }
    return pos;
}

// Copies `text` into dst[size] with its terminator, cut at a character boundary when it does not
// fit. Returns the number of bytes copied (without the terminator). A size of 0 writes nothing.
inline std::size_t copyBounded(char *dst, std::size_t size, std::string_view text) noexcept {
    if (dst == nullptr || size == 0) return 0;
    const std::size_t n = fitLength(text, size - 1);
    if (n > 0) std::memmove(dst, text.data(), n);
    dst[n] = '\0';
    return n;
}

}  // namespace zeb::cp949

#endif
