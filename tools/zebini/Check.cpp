// SPDX-License-Identifier: MIT
// Check.cpp - the line-by-line check of a settings file, and zebini check (see Check.h).
#include "Check.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "Commands.h"
#include "IniLines.h"
#include "SettingsFile.h"

namespace zebini {

namespace {

using zeb::ini::LineKind;
using zeb::ini::RawLine;
using zeb::ini::Unreadable;

// Turns the reason a line could not be classified into the message shown for it; None and Blank
// are not faults and give null.
const char *reasonText(Unreadable why) {
    switch (why) {
        case Unreadable::NoClosingBracket:
            return "a section header without \"]\"";
        case Unreadable::TextAfterHeader:
            return "text after a section header's \"]\"";
        case Unreadable::BlankSectionName:
            return "a section header without a name";
        case Unreadable::NoSeparator:
            return "not a section header, a \"key = value\" line or a comment";
        case Unreadable::BlankName:
            return "a value without a key";
        case Unreadable::BlankValue:
            return "a key without a value (an empty text is written \"\")";
        case Unreadable::None:
        case Unreadable::Blank:
            break;
    }
    return nullptr;
}

// The first problem of a line, or null.
const char *lineProblem(const TerminalText &terminal, const RawLine &line, bool inSection) {
    // Checks run in a fixed order and the first match is reported: a NUL or cut line is named for
    // that, even if its text is also not CP949.
    if (line.endedByNul) return "a NUL byte, which ends the line there";
    if (line.cut) return "longer than 255 bytes: the rest of the line is not read";
    if (!terminal.isCp949(line.text)) return "not CP949 text";
    // Classification runs only on CP949 text, so an undecodable line is never reported as a syntax
    // fault.
    const zeb::ini::LineParts parts = zeb::ini::classifyLine(line.text);
    if (parts.kind == LineKind::Unrecognised) return reasonText(parts.why);
    // `inSection` is true once a section header has been counted, so a key line above every header
    // is flagged here.
    if (parts.kind == LineKind::Item && !inSection)
        return "a key before the first section header: it belongs to no section";
    return nullptr;
}

// The line as the terminal can show it: converted when it is CP949 text, otherwise ASCII with
// every other byte as \xhh. Control characters are always escaped, so that a damaged file
// cannot send the terminal commands of its own.
std::string shownLine(const TerminalText &terminal, std::string_view text) {
    std::string converted;
    // fromCp949 returns an error on failure, so `readable` is true only when the conversion
    // succeeded.
    const bool readable = !terminal.fromCp949(text, converted);
    std::string shown;
    for (const char c : readable ? std::string_view(converted) : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Converted text keeps its non-ASCII bytes for the terminal; raw bytes of 0x80 and above,
        // and any control byte, are escaped instead, so ESC (0x1b) shows as "\x1b".
        if ((byte >= 0x20 && byte < 0x7f) || (readable && byte >= 0x80)) {
            shown.push_back(c);
        } else {
            // "\xhh" and its terminator take 5 bytes, which fits in 8.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown;
}

}  // namespace

std::string LineCheck::report(const std::string &file) const {
    // For example "a.ini:3: not CP949 text", then the shown line under it after four spaces.
    return file + ":" + std::to_string(badLine) + ": " + problem + "\n    " + badText + "\n";
}

LineCheck checkLines(const TerminalText &terminal, int fd) {
    LineCheck check;
    // The callback runs once per line; forEachLine's result becomes readError, and 0 means the
    // whole file was read.
    check.readError = zeb::ini::forEachLine(fd, [&](const RawLine &line) {
        ++check.lines;
        // After the first problem only `lines` keeps counting, so `sections` and `items` cover
        // only the lines before it.
        if (check.problem != nullptr) return;
        check.problem = lineProblem(terminal, line, check.sections > 0);
        if (check.problem != nullptr) {
            check.badLine = check.lines;
            check.badText = shownLine(terminal, line.text);
            return;
        }
        const zeb::ini::LineParts parts = zeb::ini::classifyLine(line.text);
        check.sections += parts.kind == LineKind::Section ? 1 : 0;
        check.items += parts.kind == LineKind::Item ? 1 : 0;
    });
    return check;
}

// A settings file that cannot be opened is opened again through SettingsFile only to learn why; a
// missing file gets its own message.
int runCheck(const TerminalText &terminal, const std::string &file) {
    const int fd = zeb::ini::openSettingsFile(file.c_str());
    if (fd < 0) {
        SettingsFile settings(file, SettingsFile::Order::AsInFile);  // for its reason
        if (settings.state() == SettingsFile::State::Missing)
            return fail(kFileError, "cannot read " + file + ": no such file");
        return settings.failRead();
    }
    const LineCheck check = checkLines(terminal, fd);
    ::close(fd);
    if (check.readError != 0)
        return fail(kFileError, "cannot read " + file + ": " + describeStoreError(check.readError));
    // The report goes to standard output with kBadInput. The summary counts are printed only when
    // every line passed.
    if (check.problem != nullptr) {
        std::fputs(check.report(file).c_str(), stdout);
        return kBadInput;
    }
    std::printf("%s: every line reads (%ld sections, %ld key lines, %ld lines)\n", file.c_str(),
                check.sections, check.items, check.lines);
    return kDone;
}

}  // namespace zebini
