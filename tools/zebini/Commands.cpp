// SPDX-License-Identifier: MIT
// Commands.cpp - get, set, unset and list (see Commands.h).
//
// get and list read into a store that keeps the file's order: a lookup there finds what the
// program's Load finds (the first section and the first key of a name), without sorting a
// large file for one answer. set and unset read into a sorting store and write it back, so the
// file comes out exactly as the program's own save would write it: sorted, long values in Line
// pieces, strings escaped and quoted, comments kept where the store keeps them; lines that the
// store cannot read would go, so a file that has any is not written unless the user says so. They
// hold the write lock from before they read until they have written (WriteLock.h).
#include "Commands.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Check.h"
#include "IniEdit.h"
#include "IniLines.h"
#include "IniNumbers.h"
#include "SettingsFile.h"
#include "WriteLock.h"

namespace zebini {

namespace {

// Names the registry keeps whole (its fields hold 99 bytes and a terminator).
constexpr std::size_t kMaxNameBytes = 99;

// How long set and unset wait for another zebini's change of the same folder: one takes
// milliseconds, so this is a run that hangs (a file system that does not answer), not a queue.
constexpr std::chrono::seconds kLockWait{10};

// Takes the write lock for the file, or says why not: the status, after the message.
std::optional<int> lockForWriting(WriteLock &lock, const std::string &file) {
    if (lock.acquire(file, kLockWait)) return std::nullopt;
    return fail(kBusy, "another zebini has been changing a file in the folder of " + file +
                           " for " + std::to_string(kLockWait.count()) +
                           " seconds; nothing was written");
}

bool printLine(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fputc('\n', stdout) != EOF;
}

// A failure to show stored text in the terminal's encoding.
int failToShow(const TerminalText &terminal, const ConversionError &error, std::string_view what) {
    if (error.kind == ConversionError::Kind::NotInSource)
        return fail(kBadInput, std::string(what) + " is not CP949 text");
    return fail(kBadInput, std::string(what) + " holds a character that " + terminal.codeset() +
                               " cannot show");
}

// Before a write that would drop lines: nullopt when the file has none the program cannot read
// (or the user said to drop them), otherwise the status, after the check's report and why
// nothing was written went to standard error.
std::optional<int> refuseToDrop(const TerminalText &terminal, const SettingsFile &settings,
                                UnreadableLines unreadable, std::string_view command) {
    if (unreadable == UnreadableLines::Drop || settings.state() != SettingsFile::State::Read)
        return std::nullopt;
    const int fd = zeb::ini::openSettingsFile(settings.path().c_str());
    if (fd < 0) return std::nullopt;  // gone since it was read: the write says what it finds
    const LineCheck check = checkLines(terminal, fd);
    ::close(fd);
    if (check.problem == nullptr) return std::nullopt;
    std::fputs(check.report(settings.path()).c_str(), stderr);
    return fail(kBadInput, "not written: " + settings.path() +
                               " holds lines that the program cannot read, which " +
                               std::string(command) +
                               " would drop (--drop-unreadable writes it without them)");
}

// Converts terminal text to CP949, or says why not (`what` names it in the message).
std::optional<int> toCp949(const TerminalText &terminal, const std::string &text,
                           std::string_view what, std::string &out) {
    const std::optional<ConversionError> error = terminal.toCp949(text, out);
    if (!error) return std::nullopt;
    if (error->kind == ConversionError::Kind::NotInSource)
        return fail(kBadInput, std::string(what) + " is not valid " + terminal.codeset() + " text");
    unsigned codePoint = 0;
    const std::string character = terminal.characterAt(text, error->offset, codePoint);
    char code[16] = "";
    if (codePoint != 0) std::snprintf(code, sizeof code, " (U+%04X)", codePoint);
    return fail(kBadInput, std::string(what) + " holds \"" + character + "\"" + code +
                               ", which CP949 cannot hold; nothing was written");
}

// Why a section or key name cannot be stored so that it reads back as itself, or nullopt. The
// test is the store's own (nameFault), with the registry's length and no control characters,
// which a program's names never hold.
std::optional<std::string> nameProblem(std::string_view name, bool isKey) {
    using zeb::ini::NameFault;
    const std::string_view trimmed = zeb::ini::trim(name);
    if (trimmed.empty()) return "is empty";
    if (trimmed.size() > kMaxNameBytes) return "is longer than 99 bytes in CP949";
    for (const char c : trimmed)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "holds a control character";
    switch (zeb::ini::nameFault(trimmed,
                                isKey ? zeb::ini::NameUse::Item : zeb::ini::NameUse::Section)) {
        case NameFault::None:
            return std::nullopt;
        case NameFault::PieceName:
            return "ends in \" Line\" and digits, the form of a long value's pieces";
        case NameFault::Blank:
        case NameFault::LineEnd:
        case NameFault::TooLong:
        case NameFault::Misread:
            break;
    }
    return isKey ? "cannot be a key: it holds \"=\" or begins with \";\" or \"[\""
                 : "cannot be a section name";
}

// Converts and checks a section or key name given for set or unset.
std::optional<int> nameArgument(const TerminalText &terminal, const std::string &text, bool isKey,
                                std::string &out) {
    const char *what = isKey ? "the key" : "the section name";
    if (const auto failed = toCp949(terminal, text, what, out)) return failed;
    if (const auto problem = nameProblem(out, isKey))
        return fail(kBadInput, std::string(what) + " \"" + text + "\" " + *problem);
    return std::nullopt;
}

// True when the text is a number as the program writes one: an optionally signed decimal with
// an optional fraction and exponent, or an infinity ("Inf", "+Inf", "-Inf", any letter case).
bool isNumberText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::string_view rest = text.substr(i);
    if (rest.size() == 3 && (rest[0] | 0x20) == 'i' && (rest[1] | 0x20) == 'n' &&
        (rest[2] | 0x20) == 'f')
        return true;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// True when the stored value is a number the program can read (an unquoted int or double).
bool holdsNumber(const zeb::ini::ItemView &item) {
    if (item.quoted) return false;
    const std::string text(item.value);
    int asInt = 0;
    double asDouble = 0;
    return zeb::ini::parseInt(text.c_str(), asInt) || zeb::ini::parseDouble(text.c_str(), asDouble);
}

// Puts `value` (CP949, a number text when `number`) as the program's own Put would: an int
// with "%ld", anything else numeric with "%.16g", a string escaped and quoted. 0 or an error.
int putValue(IniStore store, const std::string &section, const std::string &key,
             const std::string &value, bool number) {
    if (!number) return Ini_PutString(store, section.c_str(), key.c_str(), value.c_str());
    int asInt = 0;
    if (zeb::ini::parseInt(value.c_str(), asInt))
        return Ini_PutInt(store, section.c_str(), key.c_str(), asInt);
    double asDouble = 0;
    if (!zeb::ini::parseDouble(value.c_str(), asDouble)) return INI_ERR_INVALID_DOUBLE;
    return Ini_PutDouble(store, section.c_str(), key.c_str(), asDouble);
}

}  // namespace

int runGet(const TerminalText &terminal, const std::string &file, const std::string &section,
           const std::string &key) {
    std::string diskSection, diskKey;
    if (const auto failed = toCp949(terminal, section, "the section name", diskSection))
        return *failed;
    if (const auto failed = toCp949(terminal, key, "the key", diskKey)) return *failed;
    SettingsFile settings(file, SettingsFile::Order::AsInFile);
    if (settings.state() == SettingsFile::State::Failed) return settings.failRead();
    char *value = nullptr;
    const int found =
        Ini_GetStringCopy(settings.store(), diskSection.c_str(), diskKey.c_str(), &value);
    const std::unique_ptr<char, decltype(&std::free)> owned(value, &std::free);
    if (found == INI_ERR_OUT_OF_MEMORY) return fail(kFileError, describeStoreError(found));
    if (found != 1) {
        if (settings.state() == SettingsFile::State::Missing)
            return fail(kNotFound, file + ": no such file");
        return fail(kNotFound, "[" + section + "] " + key + ": not found in " + file);
    }
    std::string shown;
    if (const auto error = terminal.fromCp949(value, shown))
        return failToShow(terminal, *error, "the value of [" + section + "] " + key);
    if (!printLine(shown)) return fail(kFileError, "cannot write to standard output");
    return kDone;
}

int runSet(const TerminalText &terminal, const std::string &file, const std::string &section,
           const std::string &key, const std::string &value, ValueKind kind,
           UnreadableLines unreadable) {
    std::string diskSection, diskKey, diskValue;
    if (const auto failed = nameArgument(terminal, section, false, diskSection)) return *failed;
    if (const auto failed = nameArgument(terminal, key, true, diskKey)) return *failed;
    if (const auto failed = toCp949(terminal, value, "the value", diskValue)) return *failed;

    WriteLock lock;
    if (const auto busy = lockForWriting(lock, file)) return *busy;
    SettingsFile settings(file, SettingsFile::Order::Sorted);
    if (settings.state() == SettingsFile::State::Failed) return settings.failRead();

    // The key keeps its spelling and the comment written above it; only its value changes.
    const auto current = zeb::ini::findItemView(settings.store(), diskSection, diskKey);
    const char *comment = current ? current->comment : nullptr;
    if (current) diskKey.assign(current->name);
    bool number = false;
    switch (kind) {
        case ValueKind::String:
            break;
        case ValueKind::Number:
            if (!isNumberText(diskValue))
                return fail(kBadInput, "\"" + value + "\" is not a number");
            number = true;
            break;
        case ValueKind::Auto:
            if (current && holdsNumber(*current)) {
                // A key the program reads as a number would ignore a text.
                if (!isNumberText(diskValue))
                    return fail(kBadInput, "[" + section + "] " + key + " holds a number and \"" +
                                               value +
                                               "\" is not one (--string stores it as text)");
                number = true;
            } else {
                number = !(current && current->quoted) && isNumberText(diskValue);
            }
            break;
    }
    const int put = putValue(settings.store(), diskSection, diskKey, diskValue, number);
    if (put == INI_ERR_INVALID_DOUBLE)
        return fail(kBadInput, "\"" + value + "\" is out of the range of numbers");
    if (put != 0) return fail(kFileError, describeStoreError(put));
    zeb::ini::setItemComment(settings.store(), diskSection, diskKey, comment);
    if (const auto refused = refuseToDrop(terminal, settings, unreadable, "set")) return *refused;
    if (const auto problem = settings.save())
        return fail(kFileError, "cannot write " + file + ": " + *problem);
    return kDone;
}

int runUnset(const TerminalText &terminal, const std::string &file, const std::string &section,
             const std::string *key, UnreadableLines unreadable) {
    std::string diskSection, diskKey;
    if (const auto failed = toCp949(terminal, section, "the section name", diskSection))
        return *failed;
    if (key != nullptr) {
        if (const auto failed = toCp949(terminal, *key, "the key", diskKey)) return *failed;
    }
    WriteLock lock;
    if (const auto busy = lockForWriting(lock, file)) return *busy;
    SettingsFile settings(file, SettingsFile::Order::Sorted);
    if (settings.state() == SettingsFile::State::Failed) return settings.failRead();
    if (settings.state() == SettingsFile::State::Missing) return kDone;  // nothing to remove
    const std::size_t removed = key != nullptr
                                    ? zeb::ini::removeItems(settings.store(), diskSection, diskKey)
                                    : zeb::ini::removeSections(settings.store(), diskSection);
    if (removed == 0) return kDone;  // the file stays as it is, byte for byte
    if (const auto refused = refuseToDrop(terminal, settings, unreadable, "unset")) return *refused;
    if (const auto problem = settings.save())
        return fail(kFileError, "cannot write " + file + ": " + *problem);
    return kDone;
}

int runList(const TerminalText &terminal, const std::string &file, const std::string *section) {
    std::string diskSection;
    if (section != nullptr) {
        if (const auto failed = toCp949(terminal, *section, "the section name", diskSection))
            return *failed;
    }
    SettingsFile settings(file, SettingsFile::Order::AsInFile);
    if (settings.state() == SettingsFile::State::Failed) return settings.failRead();
    if (settings.state() == SettingsFile::State::Missing)
        return fail(kNotFound, file + ": no such file");
    std::vector<std::string_view> names;
    try {
        if (section == nullptr) {
            names = zeb::ini::sectionNames(settings.store());
        } else {
            auto items = zeb::ini::itemNames(settings.store(), diskSection);
            if (!items) return fail(kNotFound, "[" + *section + "]: not found in " + file);
            names = std::move(*items);
        }
    } catch (const std::bad_alloc &) {
        return fail(kFileError, describeStoreError(INI_ERR_OUT_OF_MEMORY));
    }
    std::string shown;
    for (const std::string_view name : names) {
        if (const auto error = terminal.fromCp949(name, shown))
            return failToShow(terminal, *error, section == nullptr ? "a section name" : "a key");
        if (!printLine(shown)) return fail(kFileError, "cannot write to standard output");
    }
    return kDone;
}

}  // namespace zebini
