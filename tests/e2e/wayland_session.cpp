// SPDX-License-Identifier: MIT
#include "wayland_session.h"

#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "process.h"
#include "xvfb.h"

namespace zeb_test {

namespace fs = std::filesystem;

// Starts a private headless weston and reports readiness through `ok_`. The socket name carries
// this process's pid, so test processes running side by side get distinct sockets. weston gets
// `dir_` as its runtime directory, made 0700, and runs with DISPLAY and WAYLAND_DISPLAY removed.
// `ok_` becomes true only if, within 20 s, the socket file appears in `dir_` and the compositor is
// still running. `environment` repeats the same directory and socket for clients. `screenshot` and
// `pixelsOfColour` take and measure pictures of the output.
WaylandSession::WaylandSession() : socket_("wl-zeb-" + std::to_string(::getpid())) {
    fs::permissions(dir_.path(), fs::perms::owner_all);
    std::map<std::string, std::optional<std::string>> env{{"XDG_RUNTIME_DIR", dir_.str()},
                                                          {"DISPLAY", std::nullopt},
                                                          {"WAYLAND_DISPLAY", std::nullopt}};
    // Root may run weston's headless back end (it opens no seat or device).
    if (!compositor_.start(
            {"weston", "--backend=headless-backend.so", "--use-pixman", "--width=1280",
             "--height=1024", "--socket=" + socket_, "--debug", "--idle-time=0"},
            env, dir_ / "weston.log"))
        return;
    ok_ = waitFor([this] { return fs::exists(dir_ / socket_) && compositor_.running(); },
                  std::chrono::seconds(20));
}

WaylandSession::~WaylandSession() {
    compositor_.stop();
}

std::map<std::string, std::optional<std::string>> WaylandSession::environment() const {
    return {{"XDG_RUNTIME_DIR", dir_.str()},
            {"WAYLAND_DISPLAY", socket_},
            {"QT_QPA_PLATFORM", "wayland"},
            {"DISPLAY", std::nullopt}};
}

std::optional<fs::path> WaylandSession::screenshot() {
    // Each call increments `shots_` and uses a new folder (shot1, shot2, ...), so the .png found
    // below can only come from this call.
    const fs::path folder = dir_ / ("shot" + std::to_string(++shots_));
    fs::create_directory(folder);
    ProcessOptions options;
    options.env = environment();
    options.workingDirectory = folder.string();
    options.timeout = std::chrono::seconds(20);
    if (runProcess({"weston-screenshooter"}, options).exitStatus != 0) return std::nullopt;
    // Returns the first .png found; the order of directory iteration is unspecified.
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") return entry.path();
    return std::nullopt;
}

long WaylandSession::pixelsOfColour(const fs::path &picture, unsigned rgb) {
    char colour[8];
    // Masks to 24 bits and prints six upper-case hex digits, so 0x00FF00 becomes "#00FF00". The
    // buffer holds '#', six digits and the terminating NUL.
    std::snprintf(colour, sizeof colour, "#%06X", rgb & 0xFFFFFFu);
    // Every pixel of the colour white, every other black; the mean counts the white ones.
    const ProcessResult r =
        runProcess({"convert", picture.string(), "-fill", "black", "+opaque", colour, "-fill",
                    "white", "-opaque", colour, "-format", "%[fx:round(mean*w*h)]", "info:"});
    // -1 marks a failed run, distinct from a count of 0.
    if (r.exitStatus != 0) return -1;
    // `stol` skips leading spaces and ignores the trailing newline, and it throws when the output
    // holds no number.
    return std::stol(r.out);
}

}  // namespace zeb_test
