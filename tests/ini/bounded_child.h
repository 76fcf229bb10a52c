// SPDX-License-Identifier: MIT
// bounded_child.h - runs a piece of a test in a forked child with a time limit, so that a call
// that blocks for ever fails the test at once instead of hanging it.
#ifndef ZEB_TESTS_INI_BOUNDED_CHILD_H
#define ZEB_TESTS_INI_BOUNDED_CHILD_H

#include <functional>

namespace zeb_test {

struct BoundedResult {
    int exitCode = -1;      // what body returned (0-255), -1 when the child did not exit
    bool timedOut = false;  // ended by the alarm
};

// Runs `body` in a forked child that SIGALRM ends after `seconds`.
BoundedResult runBounded(unsigned seconds, const std::function<int()> &body);

}  // namespace zeb_test

#endif
