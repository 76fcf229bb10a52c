// SPDX-License-Identifier: MIT
#include "xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "hang_guard.h"
#include "process.h"

namespace zeb_test {

// With -displayfd the server picks a free display itself and writes its number to the pipe's write
// end, so parallel tests never race for one; when pipe2 fails, display_ stays empty and started()
// is false.
Xvfb::Xvfb(const std::string &screen) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    const bool started = server_.start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                        "0", screen, "-nolisten", "tcp", "-noreset"},
                                       {}, dir_ / "xvfb.log", fds[1]);
    // Only the server keeps the write end open now, so read() returns 0 and ends the loop if it
    // exits without writing a number.
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (started && number.find('\n') == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        // Each wait lasts at most 100 ms so the 15 s deadline is checked again; a timeout or a
        // poll error simply loops.
        if (poll(&pfd, 1, 100) <= 0) continue;
        char buf[32];
        const ssize_t got = read(fds[0], buf, sizeof buf);
        if (got <= 0) break;
        number.append(buf, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    const auto end = number.find('\n');
    // "12\n" gives ":12"; no newline, or a newline with nothing before it, leaves display_ empty.
    if (end != std::string::npos && end > 0) display_ = ":" + number.substr(0, end);
    if (!display_.empty()) hang_guard::addDisplay(display_);
}

Xvfb::~Xvfb() {
    if (!display_.empty()) hang_guard::removeDisplay(display_);
}

Environment Xvfb::environment() const {
    return {{"DISPLAY", display_}, {"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", std::nullopt}};
}

// Standard error is dropped; a timeout or a signal leaves exitStatus at -1, which reads as
// failure.
bool runQuietly(const std::vector<std::string> &argv, const Environment &env, std::string *out) {
    ProcessOptions options;
    options.env = env;
    options.timeout = std::chrono::seconds(20);
    const ProcessResult result = runProcess(argv, options);
    if (out) *out = result.out;
    return result.exitStatus == 0;
}

}  // namespace zeb_test
