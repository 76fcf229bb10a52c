// SPDX-License-Identifier: MIT
// unprivileged.h - runs a piece of a test in a child process without root's power to write
// anywhere, so that permission checks behave as they do for a user.
#ifndef ZEB_TESTS_INI_UNPRIVILEGED_H
#define ZEB_TESTS_INI_UNPRIVILEGED_H

#include <functional>

namespace zeb_test {

// Runs `body` in a forked child, as user and group 65534 when the test runs as root; returns
// what body returned (0-255), or -1 when the child did not exit normally.
int runUnprivileged(const std::function<int()> &body);

}  // namespace zeb_test

#endif
