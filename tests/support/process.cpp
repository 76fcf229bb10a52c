// SPDX-License-Identifier: MIT
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

extern char **environ;

namespace zeb_test {

ProcessResult runProcess(const std::vector<std::string> &argv, const ProcessOptions &options) {
    ProcessResult result;
    int outPipe[2], errPipe[2];
    // O_CLOEXEC keeps every pipe end out of the command; the dup2 copies on 1 and 2 stay open.
    if (argv.empty() || pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
        return result;

    // Build the child's environment before fork: only async-signal-safe calls after it.
    std::map<std::string, std::string> env;
    // The child's environment starts as this process's own, which stays unchanged; entries without
    // '=' are skipped.
    for (char **e = environ; *e; ++e) {
        const char *eq = std::strchr(*e, '=');
        if (eq) env[std::string(*e, static_cast<std::size_t>(eq - *e))] = eq + 1;
    }
    for (const auto &[k, v] : options.env) {
        if (v)
            env[k] = *v;
        else
            env.erase(k);
    }
    std::vector<std::string> envStrings;
    for (const auto &[k, v] : env) envStrings.push_back(k + "=" + v);
    std::vector<char *> envp, args;
    for (auto &s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    // argv is copied because execvpe needs non-const char pointers into strings that stay alive
    // until the exec.
    std::vector<std::string> argCopy = argv;
    for (auto &s : argCopy) args.push_back(s.data());
    args.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        const int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, STDIN_FILENO);
        // Exit code 126 means chdir failed and 127 means exec failed, keeping both apart from the
        // command's own codes.
        if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0)
            _exit(126);
        // A process group of its own lets the timeout kill the command's descendants as well.
        setpgid(0, 0);
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
    // The parent closes its write ends, so a read returns 0 once the child and everything that
    // inherited the pipes have closed them.
    close(outPipe[1]);
    close(errPipe[1]);
    if (pid < 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + options.timeout;
    // Both pipes are polled together, so a child that fills one pipe is never stalled while the
    // other is being read.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string *sinks[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Past the deadline: the group and the child are killed and reading stops; the output read
        // so far is kept.
        if (left.count() <= 0) {
            result.timedOut = true;
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            break;
        }
        const int n = poll(fds, 2, static_cast<int>(left.count()));
        // EINTR loops, working out the time left again.
        if (n < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP and POLLERR are read as well, so the end of the stream (a read of 0) is seen
            // and the pipe closed.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            const ssize_t got = read(fds[i].fd, buf, sizeof buf);
            if (got > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // After a timeout, pipes that are still open are closed here.
    for (auto &f : fds)
        if (f.fd >= 0) close(f.fd);
    int status = 0;
    // The wait blocks until the child ends, retrying on EINTR; after a timeout the SIGKILL makes
    // it end.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    // Reports a finished command as progress to the hang guard, when one is installed.
    if (g_processRan) g_processRan();
    return result;
}

}  // namespace zeb_test
