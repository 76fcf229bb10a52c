// SPDX-License-Identifier: MIT
// korean_input_method.h - a real Korean input method for window tests: fcitx5 with its Hangul
// engine as the only input method, on a private D-Bus session bus, serving one X display.
#ifndef ZEB_TEST_KOREAN_INPUT_METHOD_H
#define ZEB_TEST_KOREAN_INPUT_METHOD_H

#include <filesystem>
#include <string>
#include <vector>

#include "background_process.h"
#include "environment.h"
#include "xvfb.h"

namespace zeb_test {

class KoreanInputMethod {
public:
    // Starts the bus and fcitx5 on the display that `display` names (its DISPLAY and friends);
    // check ok() before use.
    explicit KoreanInputMethod(const Environment &display);
    KoreanInputMethod(const KoreanInputMethod &) = delete;
    KoreanInputMethod &operator=(const KoreanInputMethod &) = delete;

    bool ok() const { return ok_; }
    // The display's variables with the bus's: what fcitx5-remote and xdotool run with.
    const Environment &environment() const { return env_; }
    // The variables a Qt program needs besides, to take its input from this input method.
    Environment programEnvironment() const;
    // Runs a command with environment(); true when it exited with status 0.
    bool run(const std::vector<std::string> &argv, std::string *out = nullptr) const {
        return runQuietly(argv, env_, out);
    }
    // Turns Hangul on for the window that has the input focus, and waits until the input
    // method says it is on there: it turns on only what it knows to be focused, and a window's
    // focus reaches it a moment after the X server's, later still on a busy machine.
    bool switchOn() const;
    std::string logDirectory() const { return home_.str(); }

private:
    TempDir home_;
    Environment env_;
    BackgroundProcess bus_, fcitx_;
    bool ok_ = false;
};

}  // namespace zeb_test

#endif
