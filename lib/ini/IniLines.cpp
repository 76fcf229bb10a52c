// SPDX-License-Identifier: MIT
// IniLines.cpp - what each line of an INI file is (see IniLines.h). Every scan steps over CP949
// double-byte characters, so that a trail byte is never taken for "=", "]" or a blank.
#include "IniLines.h"

#include <climits>
#include <cstring>

namespace zeb::ini {

namespace {

constexpr std::string_view kPieceMarker = " Line";

// Position of the first single-byte `c` in the text, stepping over double-byte characters.
std::size_t findChar(std::string_view text, char c) noexcept {
    for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos))
        if (text[pos] == c) return pos;
    return std::string_view::npos;
}

// Position of the last single-byte `c` in the text, or npos.
std::size_t findLastChar(std::string_view text, char c) noexcept {
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos))
        if (text[pos] == c) found = pos;
    return found;
}

// Position of the last occurrence of `word` that starts on a character boundary, or npos.
std::size_t findLastWord(std::string_view text, std::string_view word) noexcept {
    std::size_t found = std::string_view::npos;
    for (std::size_t pos = 0; pos < text.size(); pos += charLength(text, pos))
        if (text.substr(pos, word.size()) == word) found = pos;
    return found;
}

LineParts unrecognised(Unreadable why) noexcept {
    LineParts parts;
    parts.why = why;
    return parts;
}

}  // namespace

LineParts classifyLine(std::string_view line) noexcept {
    std::size_t start = 0;
    while (start < line.size() && isBlank(static_cast<unsigned char>(line[start]))) ++start;
    const std::string_view rest = line.substr(start);
    if (rest.empty()) return unrecognised(Unreadable::Blank);
    if (rest.front() == ';') return {LineKind::Comment, Unreadable::None, {}, {}};
    if (rest.front() == '[') {
        const std::size_t close = findLastChar(rest, ']');
        if (close == std::string_view::npos) return unrecognised(Unreadable::NoClosingBracket);
        if (!trim(rest.substr(close + 1)).empty()) return unrecognised(Unreadable::TextAfterHeader);
        const std::string_view name = trim(rest.substr(1, close - 1));
        if (name.empty()) return unrecognised(Unreadable::BlankSectionName);
        return {LineKind::Section, Unreadable::None, name, {}};
    }
    const std::size_t separator = findChar(rest, '=');
    if (separator == std::string_view::npos) return unrecognised(Unreadable::NoSeparator);
    const std::string_view name = trim(rest.substr(0, separator));
    const std::string_view value = trim(rest.substr(separator + 1));
    if (name.empty()) return unrecognised(Unreadable::BlankName);
    if (value.empty()) return unrecognised(Unreadable::BlankValue);
    return {LineKind::Item, Unreadable::None, name, value};
}

// The marker is the last " Line" of the name, so that a name which holds " Line" itself
// ("Command Line") still has its long value written as pieces and joined again: the writer
// only appends.
bool parsePiece(std::string_view name, Piece &piece) noexcept {
    const std::size_t marker = findLastWord(name, kPieceMarker);
    if (marker == std::string_view::npos) return false;
    const std::string_view digits = name.substr(marker + kPieceMarker.size());
    if (digits.empty()) return false;
    long number = 0;
    for (const char d : digits) {
        if (d < '0' || d > '9') return false;
        if (number > (LONG_MAX - (d - '0')) / 10) return false;
        number = number * 10 + (d - '0');
    }
    piece.base = trim(name.substr(0, marker));
    piece.number = number;
    return true;
}

NameFault nameFault(std::string_view name, NameUse use) noexcept {
    const std::string_view trimmed = trim(name);
    if (trimmed.empty()) return NameFault::Blank;
    if (trimmed.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return NameFault::LineEnd;
    const bool isItem = use == NameUse::Item;
    if (trimmed.size() > (isItem ? kMaxItemNameSize : kMaxSectionNameSize))
        return NameFault::TooLong;
    // The line a save writes for the name (the value does not change how the name reads), read
    // back by the reader's own rule.
    char line[kLineLimit];
    std::size_t size = 0;
    const auto append = [&](std::string_view text) {
        std::memcpy(line + size, text.data(), text.size());
        size += text.size();
    };
    if (isItem) {
        append(trimmed);
        append(" = 0");
    } else {
        append("[");
        append(trimmed);
        append("]");
    }
    const LineParts parts = classifyLine({line, size});
    if (parts.kind != (isItem ? LineKind::Item : LineKind::Section) || parts.name != trimmed)
        return NameFault::Misread;
    Piece piece;
    if (isItem && parsePiece(trimmed, piece)) return NameFault::PieceName;
    return NameFault::None;
}

}  // namespace zeb::ini
