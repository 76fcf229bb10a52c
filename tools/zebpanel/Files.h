// SPDX-License-Identifier: MIT
// Files.h - what every subcommand does with files: read one whole, take "-o OUT" and the inputs
// from its arguments, and write its output so that a reader never sees half of it.
#ifndef ZEBPANEL_FILES_H
#define ZEBPANEL_FILES_H

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zebpanel {

// The bytes of `path`, or nothing (with the reason on standard error).
std::optional<std::string> readWhole(const std::string &path);

// The arguments of a subcommand that writes one output from its input files.
struct OutputArgs {
    std::string output = "-";  // "-": standard output
    std::vector<std::string> inputs;
};
// Nothing (with the reason on standard error) when the arguments are wrong.
std::optional<OutputArgs> outputArgs(std::string_view command, std::span<char *const> args);

// Writes `text` to `path` ("-" for standard output) through a temporary file in the same folder
// renamed over it, so the output is whole or, on a failure, absent. Reports a failure itself.
bool writeWhole(const std::string &path, std::string_view text);

// Prints "zebpanel: <what>" on standard error.
void complain(std::string_view what);

}  // namespace zebpanel

#endif
