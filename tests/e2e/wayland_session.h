// SPDX-License-Identifier: MIT
// wayland_session.h - a private Wayland compositor (weston's headless back end, drawing with
// pixman, with its debugging protocols so that weston-screenshooter may take pictures) and what
// a test needs of it: the environment that puts a Qt program on it natively, and screenshots.
#ifndef ZEB_TEST_E2E_WAYLAND_SESSION_H
#define ZEB_TEST_E2E_WAYLAND_SESSION_H

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "background_process.h"
#include "environment.h"

namespace zeb_test {

class WaylandSession {
public:
    WaylandSession();  // check ok() before use
    ~WaylandSession();
    WaylandSession(const WaylandSession &) = delete;
    WaylandSession &operator=(const WaylandSession &) = delete;

    bool ok() const { return ok_; }
    // Variables that put a Qt program on this compositor with Qt's Wayland platform (no X).
    std::map<std::string, std::optional<std::string>> environment() const;

    // A picture of the whole output, or nullopt.
    std::optional<std::filesystem::path> screenshot();
    // How many pixels of a screenshot have the colour `rgb` (0xRRGGBB).
    static long pixelsOfColour(const std::filesystem::path &picture, unsigned rgb);

    std::string logDirectory() const { return dir_.str(); }

private:
    TempDir dir_;  // the compositor's runtime directory (0700) and its log
    std::string socket_;
    BackgroundProcess compositor_;
    int shots_ = 0;
    bool ok_ = false;
};

}  // namespace zeb_test

#endif
