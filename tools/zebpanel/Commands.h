// SPDX-License-Identifier: MIT
// Commands.h - zebpanel's subcommands. Each takes the arguments after its name and returns the
// process's exit status: 0 done, 1 the input has faults (each reported), 2 wrong use or a file
// that cannot be read or written.
#ifndef ZEBPANEL_COMMANDS_H
#define ZEBPANEL_COMMANDS_H

#include <span>

namespace zebpanel {

inline constexpr int kDone = 0;
inline constexpr int kFaults = 1;
inline constexpr int kFailed = 2;

int check(std::span<char *const> args);
int header(std::span<char *const> args);
int exports(std::span<char *const> args);
int embed(std::span<char *const> args);
int texts(std::span<char *const> args);
int preview(std::span<char *const> args, int argc, char **argv);

}  // namespace zebpanel

#endif
