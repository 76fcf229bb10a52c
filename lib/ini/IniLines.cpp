// SPDX-License-Identifier: MIT
// IniLines.cpp - what each line of an INI file is (see IniLines.h). Every scan steps over CP949
// double-byte characters, so that a trail byte is never taken for "=", "]" or a blank.
#include "IniLines.h"

#include <algorithm>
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
// only appends. What follows the marker must be digits, and the marker ends in a letter, so
// the only candidate ends where the name's last run of digits begins.
bool parsePiece(std::string_view name, Piece &piece) noexcept {
    std::size_t digitsStart = name.size();
    while (digitsStart > 0 && name[digitsStart - 1] >= '0' && name[digitsStart - 1] <= '9')
        --digitsStart;
    if (digitsStart == name.size() || digitsStart < kPieceMarker.size()) return false;
    const std::size_t marker = digitsStart - kPieceMarker.size();
    if (name.substr(marker, kPieceMarker.size()) != kPieceMarker || !startsChar(name, marker))
        return false;
    long number = 0;
    for (const char d : name.substr(digitsStart)) {
        if (number > (LONG_MAX - (d - '0')) / 10) return false;
        number = number * 10 + (d - '0');
    }
    piece.base = trim(name.substr(0, marker));
    piece.number = number;
    return true;
}

namespace {

// Whether a trimmed name of fitting size comes back from the line a save writes for it (the
// value does not change how the name reads) as itself.
bool readsAsItself(std::string_view trimmed, bool isItem) noexcept {
    // Plain ASCII without the bytes that give a line its kind or end a header cannot read as
    // anything else: only other names need their line read by the reader's own rule.
    const bool plain = std::all_of(trimmed.begin(), trimmed.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != '=' && c != ';' && c != '[' && c != ']';
    });
    if (plain) return true;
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
    return parts.kind == (isItem ? LineKind::Item : LineKind::Section) && parts.name == trimmed;
}

}  // namespace

NameFault nameFault(std::string_view name, NameUse use) noexcept {
    const std::string_view trimmed = trim(name);
    if (trimmed.empty()) return NameFault::Blank;
    for (const char c : trimmed)
        if (c == '\r' || c == '\n' || c == '\0') return NameFault::LineEnd;
    const bool isItem = use == NameUse::Item;
    if (trimmed.size() > (isItem ? kMaxItemNameSize : kMaxSectionNameSize))
        return NameFault::TooLong;
    if (!readsAsItself(trimmed, isItem)) return NameFault::Misread;
    Piece piece;
    if (isItem && parsePiece(trimmed, piece)) return NameFault::PieceName;
    return NameFault::None;
}

}  // namespace zeb::ini
