// SPDX-License-Identifier: MIT
// desktop_session.h - a private X server (Xvfb, on a display number it picks itself) with openbox
// as its window manager, and the commands a user's hands would be: finding windows, reading where
// they are, clicking, typing, asking the window manager to close or move a window.
#ifndef ZEB_TEST_E2E_DESKTOP_SESSION_H
#define ZEB_TEST_E2E_DESKTOP_SESSION_H

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "background_process.h"
#include "environment.h"
#include "process.h"
#include "xvfb.h"

namespace zeb_test {

struct WindowGeometry {
    int left = 0, top = 0, width = 0, height = 0;  // client area, screen pixels
};

class XSession {
public:
    // An X server with one screen of `screen` (WIDTHxHEIGHTxDEPTH); check ok() before use.
    explicit XSession(const std::string &screen = "1280x1024x24");
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    bool ok() const { return ok_; }
    const std::string &display() const { return display_; }
    // Variables that put a child on this display.
    std::map<std::string, std::optional<std::string>> environment() const;

    // Runs a command on this display and returns its result.
    ProcessResult run(const std::vector<std::string> &argv) const;

    // Visible windows of process `pid` whose name matches `nameRegex`.
    std::vector<std::string> windows(pid_t pid, const std::string &nameRegex) const;
    std::optional<WindowGeometry> geometry(const std::string &window) const;

    void click(const std::string &window, int x, int y) const;  // client coordinates
    // Types UTF-8 text. A character the keyboard map lacks first gets a key of its own, kept
    // for the session: xdotool would otherwise remap one spare key before each such character,
    // and a busy program reading the key after the next remapping sees another character.
    void type(const std::string &window, const std::string &text) const;
    void key(const std::string &window, const std::string &keys) const;
    void closeBox(const std::string &window) const;  // the window manager's close request
    void moveTo(const std::string &window, int left, int top) const;
    // The window a window is transient for (WM_TRANSIENT_FOR), as xdotool names windows.
    std::optional<std::string> transientFor(const std::string &window) const;

    std::string logDirectory() const { return dir_.str(); }

private:
    TempDir dir_;
    Xvfb server_;
    BackgroundProcess windowManager_;
    std::string display_;
    bool ok_ = false;
    mutable std::map<char32_t, int> ownKeys_;  // characters given a key by type(), and their key
};

}  // namespace zeb_test

#endif
