// SPDX-License-Identifier: MIT
// xvfb.h - a private X server (Xvfb) with a screen of a given size, on a display number of its
// own choosing, and the small commands window tests use with it.
#ifndef ZEB_TEST_XVFB_H
#define ZEB_TEST_XVFB_H

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "background_process.h"
#include "environment.h"

namespace zeb_test {

// Variables to set (a value) or remove (std::nullopt) in a child's environment.
using Environment = std::map<std::string, std::optional<std::string>>;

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
    TempDir dir_;
    BackgroundProcess server_;
    std::string display_;
};

// Runs a command to its end with `env` applied; true when it exited with status 0.
bool runQuietly(const std::vector<std::string> &argv, const Environment &env,
                std::string *out = nullptr);

// Polls `probe` every 20 ms until it gives true or `timeout` passes; returns its last answer.
template <typename Probe>
bool waitFor(Probe probe, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!probe()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace zeb_test

#endif
