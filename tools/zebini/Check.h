// SPDX-License-Identifier: MIT
// Check.h - a settings file read line by line exactly as the program's store reads it
// (IniLines.h), to find the first line that reading passes over or cannot take whole: the
// check command reports it, and set and unset refuse to write a file that has one, since their
// write would drop it. Blank lines and comments are fine; so is everything the store reads back.
#ifndef ZEBINI_CHECK_H
#define ZEBINI_CHECK_H

#include <string>

#include "TerminalText.h"

namespace zebini {

struct LineCheck {
    int readError = 0;  // a store error code when the file could not be read to its end
    long lines = 0;
    long sections = 0;
    long items = 0;
    long badLine = 0;               // the first line that reading passes over, or 0
    const char *problem = nullptr;  // what is wrong with it
    std::string badText;            // the line, as the terminal can show it

    // "FILE:N: problem" and the line indented below it, each with a line end.
    std::string report(const std::string &file) const;
};

// Reads the open file `fd` to its end.
LineCheck checkLines(const TerminalText &terminal, int fd);

}  // namespace zebini

#endif
