// SPDX-License-Identifier: MIT
// Commands.h - zebini's five commands. Each takes its operands as the user gave them (terminal
// text; the file's path as bytes), prints its result on standard output and any failure on
// standard error, and returns the exit status (SettingsFile.h).
#ifndef ZEBINI_COMMANDS_H
#define ZEBINI_COMMANDS_H

#include <string>

#include "TerminalText.h"

namespace zebini {

// How `set` stores its value.
enum class ValueKind {
    Auto,    // as the key holds it now; a new key: a number when the text is one, else a string
    String,  // a quoted, escaped string
    Number,  // a number, written as the program writes numbers
};

// What set and unset do with a file that holds lines the program cannot read (those check
// names): writing it would drop them, so by default they write nothing and say why.
enum class UnreadableLines {
    Refuse,  // the check's report on standard error, kBadInput, the file as it was
    Drop,    // write it all the same, without them
};

// Prints the decoded value and a line end; kNotFound when the file, section or key is missing.
int runGet(const TerminalText &terminal, const std::string &file, const std::string &section,
           const std::string &key);

// Puts the value and saves the file (creating it when missing).
int runSet(const TerminalText &terminal, const std::string &file, const std::string &section,
           const std::string &key, const std::string &value, ValueKind kind,
           UnreadableLines unreadable);

// Removes the key from the section (or the whole section when `key` is null) and saves the
// file; a file, section or key that is not there is left alone, and that is done too.
int runUnset(const TerminalText &terminal, const std::string &file, const std::string &section,
             const std::string *key, UnreadableLines unreadable);

// Prints the sections' names, or with a section the names of its keys, one a line, in the
// file's order; kNotFound when the file or the section is missing.
int runList(const TerminalText &terminal, const std::string &file, const std::string *section);

// Reads the file as the program does and names the first line that reading passes over or
// cannot take whole; kBadInput when there is one.
int runCheck(const TerminalText &terminal, const std::string &file);

}  // namespace zebini

#endif
