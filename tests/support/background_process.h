// SPDX-License-Identifier: MIT
// background_process.h - a child that keeps running while the test drives it (an X server, a
// window manager, the program), ended by the test or when the object goes.
#ifndef ZEB_TEST_BACKGROUND_PROCESS_H
#define ZEB_TEST_BACKGROUND_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeb_test {

struct ExitStatus {
    int code = -1;   // exit code, or -1 when ended by a signal
    int signal = 0;  // the signal that ended it, or 0
};

class BackgroundProcess {
public:
    BackgroundProcess() = default;
    ~BackgroundProcess() { stop(); }
    BackgroundProcess(const BackgroundProcess &) = delete;
    BackgroundProcess &operator=(const BackgroundProcess &) = delete;

    // Starts argv (argv[0] looked up on PATH, no shell) with the environment changed by `env`
    // (std::nullopt removes a variable). Standard output and error go to `log`. `keepFd`, when
    // not -1, stays open in the child under the same number. False when it could not start, or
    // while the previous child still runs.
    bool start(const std::vector<std::string> &argv,
               const std::map<std::string, std::optional<std::string>> &env,
               const std::filesystem::path &log, int keepFd = -1);

    pid_t pid() const { return pid_; }
    bool running();
    // Waits for the child to end; nullopt when it is still running at the timeout.
    std::optional<ExitStatus> waitExit(std::chrono::milliseconds timeout);
    // Ends the child (SIGTERM, then SIGKILL) if it still runs.
    void stop();

private:
    pid_t pid_ = -1;
    std::optional<ExitStatus> exit_;
};

}  // namespace zeb_test

#endif
