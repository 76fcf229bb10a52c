// SPDX-License-Identifier: MIT
// IniLines.h - how an INI file is opened, cut into lines and what each line is. The store's
// reader and the settings tool's check share these steps, so that a line the check calls
// unreadable is exactly a line that reading passes over.
//
// Only a regular file is read, and opening it never waits (a FIFO or device could make reading
// wait or run for ever).
// A UTF-8 byte-order mark (EF BB BF) at the very start of the file is no content: an editor
// that saves in UTF-8 may put one there, and the settings after it must still read (and a file
// of the mark alone is an empty file). Anywhere else those bytes are text like any other.
// Lines end at CR, at LF or at a NUL byte; CR LF and LF CR are one line end; the end of the file
// ends the last line. Only the first 255 bytes of a line count, the rest is read and dropped, so
// no line, however long, costs more memory than that. With its leading white space skipped, a
// line is a comment (";"), a section header ("[" name "]", nothing but blanks after the last
// "]", a name that is not blank), an item line (a name and a value around the first "=", both
// not blank once trimmed) or unrecognised (blank lines included). An item named "<name> Line<n>"
// is a piece of a long value.
#ifndef ZEB_INI_INILINES_H
#define ZEB_INI_INILINES_H

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "IniNames.h"
#include "IniStore.h"

namespace zeb::ini {

// Opens a settings file for reading: a descriptor, or -1 with errno set (EINVAL when the path
// is no regular file).
int openSettingsFile(const char *path) noexcept;

inline constexpr std::size_t kChunkSize = 2048;
inline constexpr std::size_t kLineLimit = 255;
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line as read, without its line end.
struct RawLine {
    std::string_view text;    // at most kLineLimit bytes
    bool cut = false;         // the line was longer, and its rest was dropped
    bool endedByNul = false;  // a NUL byte ended it
};

// Reads `fd` to its end in chunks of kChunkSize bytes and calls onLine(const RawLine &) for
// every line, in order. 0, or INI_ERR_READ after a read error (the line under way is still
// handed over first). Exceptions from onLine pass through.
template <class OnLine>
int forEachLine(int fd, OnLine &&onLine) {
    char chunk[kChunkSize];
    char line[kLineLimit];
    std::size_t lineSize = 0;
    bool cut = false;
    bool lineOpen = false;  // bytes (or a line end) seen since the last line was handled
    char lastEnd = 0;       // the line end just passed, to pair CR LF and LF CR
    const auto take = [&](char c) {
        if (c == '\r' || c == '\n' || c == '\0') {
            if (lastEnd != 0 && !lineOpen && c != '\0' && c != lastEnd) {
                lastEnd = 0;  // second half of CR LF or LF CR
                return;
            }
            onLine(RawLine{{line, lineSize}, cut, c == '\0'});
            lineSize = 0;
            cut = false;
            lineOpen = false;
            lastEnd = c == '\0' ? '\0' : c;
            return;
        }
        lastEnd = 0;
        lineOpen = true;
        if (lineSize < kLineLimit)
            line[lineSize++] = c;
        else
            cut = true;
    };
    // The first bytes are held while they could still be a byte-order mark (a read may end
    // inside it); once they cannot, they are content after all.
    bool atStart = true;
    std::size_t markSeen = 0;
    const auto takeHeldMark = [&] {
        for (std::size_t i = 0; i < markSeen; ++i) take(kByteOrderMark[i]);
        atStart = false;
    };
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            if (atStart) takeHeldMark();
            if (lineOpen) onLine(RawLine{{line, lineSize}, cut, false});
            return INI_ERR_READ;
        }
        if (got == 0) break;
        const char *at = chunk;
        const char *const end = chunk + got;
        while (at < end) {
            if (atStart) {
                if (*at == kByteOrderMark[markSeen]) {
                    if (++markSeen == kByteOrderMark.size()) atStart = false;
                    ++at;
                    continue;
                }
                takeHeldMark();
            }
            // The bytes up to the next line end go into the line at once, as take() would
            // put them one by one.
            const char *stop = at;
            while (stop < end && *stop != '\r' && *stop != '\n' && *stop != '\0') ++stop;
            if (stop > at) {
                const auto count = static_cast<std::size_t>(stop - at);
                const std::size_t kept =
                    count < kLineLimit - lineSize ? count : kLineLimit - lineSize;
                std::memcpy(line + lineSize, at, kept);
                lineSize += kept;
                cut = cut || kept < count;
                lineOpen = true;
                lastEnd = 0;
                at = stop;
            }
            if (at < end) take(*at++);
        }
    }
    if (atStart) takeHeldMark();
    if (lineOpen) onLine(RawLine{{line, lineSize}, cut, false});
    return 0;
}

enum class LineKind : unsigned char { Comment, Section, Item, Unrecognised };

// Why a line is unrecognised: a blank line is the one ordinary case.
enum class Unreadable : unsigned char {
    None,              // the line is not unrecognised
    Blank,             // empty or white space only
    NoClosingBracket,  // "[" without a "]"
    TextAfterHeader,   // "[name]" followed by more than blanks
    BlankSectionName,  // "[ ]"
    NoSeparator,       // neither comment, header nor "name = value"
    BlankName,         // " = value"
    BlankValue,        // "name = "
};

struct LineParts {
    LineKind kind = LineKind::Unrecognised;
    Unreadable why = Unreadable::None;
    std::string_view name;   // section or item name, trimmed
    std::string_view value;  // item value, trimmed, quotes still on
};

// What the line (without its line end) is, and its parts.
LineParts classifyLine(std::string_view line) noexcept;

// A piece of a value split over several lines: an item named "<base> Line<digits>", the
// digits' value fitting a long. Reading joins a run of pieces that starts at number 1.
struct Piece {
    std::string_view base;  // trimmed
    long number = 0;
};

// True, with `piece` filled, when the item name is a piece's name.
bool parsePiece(std::string_view name, Piece &piece) noexcept;

// The longest names whose lines always fit kLineLimit: a header is the name in brackets; the
// longest item line is a piece, "<name> Line<n> = " and 80 bytes in quotes, with n of up to 8
// digits (a value of 4 GiB).
inline constexpr std::size_t kMaxSectionNameSize = kLineLimit - 2;
inline constexpr std::size_t kMaxItemNameSize = kLineLimit - (5 + 8 + 3 + 2 + 80);

// Why a section or item name, trimmed, would not come back from a file as itself, so that the
// store refuses it rather than write a file that reads back differently.
enum class NameUse : unsigned char { Section, Item };
enum class NameFault : unsigned char {
    None,
    // Nothing but white space: its line reads as nothing.
    Blank,
    // CR, LF or NUL: the line would end inside it, the rest making lines of their own.
    LineEnd,
    // Longer than kMaxSectionNameSize or kMaxItemNameSize.
    TooLong,
    // Its line reads as another name or as none: an item name with "=" or beginning with ";" or
    // "[", a name ending in a lone CP949 lead byte.
    Misread,
    // An item name of a piece's form, which reading may join to the items before it.
    PieceName,
};
NameFault nameFault(std::string_view name, NameUse use) noexcept;

}  // namespace zeb::ini

#endif
