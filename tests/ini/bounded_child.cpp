// SPDX-License-Identifier: MIT
// bounded_child.cpp - see bounded_child.h.
#include "bounded_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeb_test {

// Gives the default result, exit code -1 and no timeout, when fork or waitpid fails. Body's return
// keeps only its low byte, so 256 exits as 0.
BoundedResult runBounded(unsigned seconds, const std::function<int()> &body) {
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
        // The default action lets the alarm end the child.
        signal(SIGALRM, SIG_DFL);
        alarm(seconds);
        _exit(body() & 0xff);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return {};
    if (WIFSIGNALED(status)) return {-1, WTERMSIG(status) == SIGALRM};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, false};
}

}  // namespace zeb_test
