// SPDX-License-Identifier: MIT
// hang_guard.h - a window test (X servers, the program under test) that makes no progress for
// far longer than any step of it takes is taken for a hang: a box that nobody answers, a
// program that never ends, a read that waits for ever. Rather than wait for CTest's timeout,
// the guard then says which test it was, lists the windows on every X server of the test and
// saves a screenshot of each, ends the test's background processes and ends the test with
// status 1.
//
// Progress is the test's start, every start or end of one of its background processes (a test
// that goes through many cases starts a program for each) and every command it runs to its end
// (xdotool and the like, which every wait on a window polls). The guard watches every test
// of a binary that links the X-session helpers; its limit is 60 s without progress, or
// ZEB_TEST_HANG_SECONDS.
#ifndef ZEB_TEST_HANG_GUARD_H
#define ZEB_TEST_HANG_GUARD_H

#include <sys/types.h>

#include <string>

namespace zeb_test::hang_guard {

// What the guard shows and ends when it fires; each is forgotten again when it goes. Adding
// or removing a process is progress.
void addDisplay(const std::string &display);
void removeDisplay(const std::string &display);
void addProcess(pid_t pid);
void removeProcess(pid_t pid);

}  // namespace zeb_test::hang_guard

#endif
