// x_session.h - a private X server (Xvfb) and the background programs a window test runs on it:
// the program under test, a session bus and a real input method (fcitx5).
#ifndef ZEB_TEST_X_SESSION_H
#define ZEB_TEST_X_SESSION_H

#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zeb_test {

using Environment = std::map<std::string, std::string>;

// A program running in the background, in a process group of its own, ended (TERM, then KILL)
// when the object goes. Its standard output and error go to `logFile` (or /dev/null).
class BackgroundProcess {
public:
    BackgroundProcess(const std::vector<std::string> &argv, const Environment &env,
                      const std::string &logFile = {});
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess &) = delete;
    BackgroundProcess &operator=(const BackgroundProcess &) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    bool running();
    void stop();

private:
    pid_t pid_ = -1;
};

// Xvfb on a display number of its own choosing (-displayfd), so tests can run in parallel.
class Xvfb {
public:
    explicit Xvfb(const std::string &screen = "1280x1024x24");
    ~Xvfb();
    Xvfb(const Xvfb &) = delete;
    Xvfb &operator=(const Xvfb &) = delete;

    bool started() const { return !display_.empty(); }
    const std::string &display() const { return display_; }  // ":N"
    // DISPLAY set for this server and the engine told to use it.
    Environment environment() const;

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Runs a command to its end with `env` added; true when it exited with status 0.
bool runQuietly(const std::vector<std::string> &argv, const Environment &env,
                std::string *out = nullptr);

// Polls `probe` every 20 ms until it gives true or `timeout` passes.
template <typename Probe>
bool waitFor(Probe probe, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (probe()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        struct timespec pause{0, 20'000'000};
        nanosleep(&pause, nullptr);
    }
}

}  // namespace zeb_test

#endif
