// SPDX-License-Identifier: MIT
// IniNames.cpp - trimming and comparing names character by character (see IniNames.h).
#include "IniNames.h"

namespace zeb::ini {

namespace {

constexpr unsigned foldAscii(unsigned char c) noexcept {
    return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c;
}

// Code of the character at text[pos]: folded byte, or lead * 256 + trail.
inline unsigned charCode(std::string_view text, std::size_t pos, std::size_t length) noexcept {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (length == 1) return foldAscii(lead);
    return lead * 256u + static_cast<unsigned char>(text[pos + 1]);
}

}  // namespace

std::string_view trim(std::string_view text) noexcept {
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(static_cast<unsigned char>(text[begin]))) ++begin;
    // Trailing blanks are found from the end. A blank is kept only as the second byte of a
    // character, which a true CP949 character never has but a damaged text may (a lead byte
    // takes whatever byte follows it).
    std::size_t end = text.size();
    while (end > begin && isBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    if (end < text.size() && end > begin &&
        cp949::isLeadByte(static_cast<unsigned char>(text[end - 1])) && startsChar(text, end - 1))
        ++end;
    return text.substr(begin, end - begin);
}

std::uint64_t namePrefix(std::string_view trimmed) noexcept {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        unsigned byte = 0;  // past the end: sorts before every character
        if (i < trimmed.size()) {
            byte = static_cast<unsigned char>(trimmed[i]);
            if (byte >= 0x80) return kNoPrefix;
            byte = foldAscii(static_cast<unsigned char>(byte));
        }
        prefix = prefix << 8 | byte;
    }
    return prefix;
}

std::uint64_t nameHash(std::uint64_t prefix, std::string_view trimmed) noexcept {
    // FNV-1a over the folded bytes, the first eight taken from the prefix when it has them
    // (equal names have a prefix both or neither). A double-byte character's bytes are folded
    // as single bytes would be, but equal characters have equal bytes, and that is all a hash
    // must keep.
    std::uint64_t hash = 14695981039346656037u;
    std::size_t from = 0;
    if (prefix != kNoPrefix) {
        hash = (hash ^ prefix) * 1099511628211u;
        from = trimmed.size() < 8 ? trimmed.size() : 8;
    }
    for (const char c : trimmed.substr(from)) {
        hash ^= foldAscii(static_cast<unsigned char>(c));
        hash *= 1099511628211u;
    }
    // A multiplication carries a byte's bits upwards only: mixed down again, every byte
    // reaches the low bits that tables index by.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 33;
    return hash;
}

bool startsChar(std::string_view text, std::size_t pos) noexcept {
    std::size_t run = pos;
    while (run > 0 && cp949::isLeadByte(static_cast<unsigned char>(text[run - 1]))) --run;
    return (pos - run) % 2 == 0;
}

std::size_t lastCharStart(std::string_view text) noexcept {
    if (text.empty()) return 0;
    const std::size_t last = text.size() - 1;
    if (last > 0 && cp949::isLeadByte(static_cast<unsigned char>(text[last - 1])) &&
        startsChar(text, last - 1))
        return last - 1;
    return last;
}

int compareTrimmedNames(std::string_view a, std::string_view b) noexcept {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // Fast path: two single-byte characters (the common case, ASCII names).
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x81 && cb < 0x81) {
            const unsigned fa = foldAscii(ca);
            const unsigned fb = foldAscii(cb);
            if (fa != fb) return fa < fb ? -1 : 1;
            ++i;
            ++j;
            continue;
        }
        const std::size_t la = charLength(a, i);
        const std::size_t lb = charLength(b, j);
        const unsigned codeA = charCode(a, i, la);
        const unsigned codeB = charCode(b, j, lb);
        if (codeA != codeB) return codeA < codeB ? -1 : 1;
        i += la;
        j += lb;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace zeb::ini
