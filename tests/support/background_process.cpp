// SPDX-License-Identifier: MIT
#include "background_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "hang_guard.h"

namespace zeb_test {

bool BackgroundProcess::start(const std::vector<std::string> &argv,
                              const std::map<std::string, std::optional<std::string>> &env,
                              const std::filesystem::path &log, int keepFd) {
    // A child whose exit was already collected can be replaced by a new one.
    if (argv.empty() || (pid_ > 0 && !exit_)) return false;  // one child at a time
    // The environment changes go through env(1), which replaces itself by the command: the
    // pid stays the command's and this process's own environment is left alone.
    std::vector<std::string> command{"env"};
    for (const auto &[name, value] : env) {
        if (value) {
            command.push_back(name + "=" + *value);
        } else {
            // Each removal goes right after "env" as "-u NAME", ahead of every NAME=VALUE; e.g.
            // {A: "1", B: nullopt} gives env -u B A=1 followed by argv.
            command.insert(command.begin() + 1, {"-u", name});
        }
    }
    command.insert(command.end(), argv.begin(), argv.end());
    // Everything the child needs is prepared before fork: only async-signal-safe calls after it.
    std::vector<char *> args;
    // args points into command's strings, so command must stay alive and unchanged until execvp.
    for (auto &s : command) args.push_back(s.data());
    args.push_back(nullptr);

    // O_APPEND lets successive children share one log; O_CLOEXEC keeps logFd itself out of the
    // command, while its dup2 copies on 1 and 2 stay open.
    const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (logFd < 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(logFd, STDOUT_FILENO);
        dup2(logFd, STDERR_FILENO);
        const int devnull = ::open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, STDIN_FILENO);
        // Clearing FD_CLOEXEC is what lets keepFd survive the exec under its own number.
        if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);  // survive exec
        // Its own process group lets stop() reach the command's descendants through kill(-pid).
        setpgid(0, 0);
        execvp(args[0], args.data());
        // Reached only when exec failed.
        _exit(127);
    }
    ::close(logFd);
    if (pid < 0) return false;
    pid_ = pid;
    // The new child has no exit yet; without this reset waitExit would return the previous child's
    // status.
    exit_.reset();
    // Registering counts as progress for the hang guard and lets it kill this child if it fires.
    hang_guard::addProcess(pid);
    return true;
}

bool BackgroundProcess::running() {
    // A zero timeout makes waitExit poll once without sleeping.
    return pid_ > 0 && !waitExit(std::chrono::milliseconds(0));
}

std::optional<ExitStatus> BackgroundProcess::waitExit(std::chrono::milliseconds timeout) {
    // Once the child is reaped its pid can no longer be waited for, so the stored status is
    // returned instead.
    if (exit_ || pid_ <= 0) return exit_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t got = waitpid(pid_, &status, WNOHANG);
        if (got == pid_) {
            ExitStatus s;
            if (WIFEXITED(status)) s.code = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) s.signal = WTERMSIG(status);
            exit_ = s;
            hang_guard::removeProcess(pid_);
            return exit_;
        }
        // EINTR retries; any other waitpid error gives nullopt.
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void BackgroundProcess::stop() {
    if (pid_ <= 0 || exit_) return;
    // SIGTERM goes to the child alone; only if it is still running after 3 s does SIGKILL go to
    // the whole group as well.
    kill(pid_, SIGTERM);
    if (!waitExit(std::chrono::milliseconds(3000))) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        waitExit(std::chrono::milliseconds(3000));
    }
}

}  // namespace zeb_test
