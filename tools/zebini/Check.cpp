// SPDX-License-Identifier: MIT
// Check.cpp - zebini check: reads a settings file line by line exactly as the program's store
// does (IniLines.h) and names the first line that the program would pass over or could not
// take whole. Blank lines and comments are fine; so is everything the store reads back.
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
    if (line.endedByNul) return "a NUL byte, which ends the line there";
    if (line.cut) return "longer than 255 bytes: the rest of the line is not read";
    if (!terminal.isCp949(line.text)) return "not CP949 text";
    const zeb::ini::LineParts parts = zeb::ini::classifyLine(line.text);
    if (parts.kind == LineKind::Unrecognised) return reasonText(parts.why);
    if (parts.kind == LineKind::Item && !inSection)
        return "a key before the first section header: it belongs to no section";
    return nullptr;
}

// The line as the terminal can show it: converted when it is CP949 text, otherwise ASCII with
// every other byte as \xhh. Control characters are always escaped, so that a damaged file
// cannot send the terminal commands of its own.
std::string shownLine(const TerminalText &terminal, std::string_view text) {
    std::string converted;
    const bool readable = !terminal.fromCp949(text, converted);
    std::string shown;
    for (const char c : readable ? std::string_view(converted) : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0x20 && byte < 0x7f) || (readable && byte >= 0x80)) {
            shown.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown;
}

}  // namespace

int runCheck(const TerminalText &terminal, const std::string &file) {
    const int fd = zeb::ini::openSettingsFile(file.c_str());
    if (fd < 0) {
        SettingsFile settings(file, SettingsFile::Order::AsInFile);  // for its reason
        if (settings.state() == SettingsFile::State::Missing)
            return fail(kFileError, "cannot read " + file + ": no such file");
        return settings.failRead();
    }
    long lineNumber = 0, sections = 0, items = 0;
    long badLine = 0;
    const char *problem = nullptr;
    std::string badText;
    const int read = zeb::ini::forEachLine(fd, [&](const RawLine &line) {
        ++lineNumber;
        if (problem != nullptr) return;
        problem = lineProblem(terminal, line, sections > 0);
        if (problem != nullptr) {
            badLine = lineNumber;
            badText = shownLine(terminal, line.text);
            return;
        }
        const zeb::ini::LineParts parts = zeb::ini::classifyLine(line.text);
        sections += parts.kind == LineKind::Section ? 1 : 0;
        items += parts.kind == LineKind::Item ? 1 : 0;
    });
    ::close(fd);
    if (read != 0) return fail(kFileError, "cannot read " + file + ": " + describeStoreError(read));
    if (problem != nullptr) {
        std::printf("%s:%ld: %s\n    %s\n", file.c_str(), badLine, problem, badText.c_str());
        return kBadInput;
    }
    std::printf("%s: every line reads (%ld sections, %ld key lines, %ld lines)\n", file.c_str(),
                sections, items, lineNumber);
    return kDone;
}

}  // namespace zebini
