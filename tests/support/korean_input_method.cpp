// SPDX-License-Identifier: MIT
#include "korean_input_method.h"

#include <fstream>

namespace zeb_test {

using namespace std::chrono_literals;

// Each step depends on the one before, and any failure returns early with ok_ still false.
KoreanInputMethod::KoreanInputMethod(const Environment &display) : env_(display) {
    // Hangul (dubeolsik over a US layout) as the default input method of the only group.
    std::filesystem::create_directories(home_ / ".config/fcitx5");
    std::ofstream(home_ / ".config/fcitx5/profile")
        << "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=hangul\n\n"
           "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
           "[Groups/0/Items/1]\nName=hangul\nLayout=\n\n[GroupOrder]\n0=Default\n";
    // HOME points at the private directory, so fcitx5 reads the profile written above.
    env_["HOME"] = home_.str();
    // The bus socket lives in home_, so it is removed together with that directory.
    const std::string bus = "unix:path=" + (home_ / "bus").string();
    env_["DBUS_SESSION_BUS_ADDRESS"] = bus;
    if (!bus_.start({"dbus-daemon", "--session", "--nofork", "--address=" + bus}, env_,
                    home_ / "dbus.log"))
        return;
    // fcitx5 is started only once the bus socket file exists, waiting up to 10 s.
    if (!waitFor([&] { return std::filesystem::exists(home_ / "bus"); }, 10s)) return;
    if (!fcitx_.start({"fcitx5"}, env_, home_ / "fcitx5.log")) return;
    // ok_ becomes true once a plain fcitx5-remote run exits with status 0, within 15 s.
    ok_ = waitFor([&] { return run({"fcitx5-remote"}); }, 15s);
}

bool KoreanInputMethod::switchOn() const {
    // fcitx5-remote prints 2 while the focused window's input method is active.
    return waitFor(
        [&] {
            std::string status;
            // Each attempt sends -o again before it reads the status, so focus that reaches the
            // input method late is still picked up.
            return run({"fcitx5-remote", "-o"}) && run({"fcitx5-remote"}, &status) &&
                   status.starts_with('2');
        },
        15s);
}

Environment KoreanInputMethod::programEnvironment() const {
    // at() finds the bus address, because the constructor always sets it before any early return.
    return {{"DBUS_SESSION_BUS_ADDRESS", env_.at("DBUS_SESSION_BUS_ADDRESS")},
            {"QT_IM_MODULE", "fcitx"}};
}

}  // namespace zeb_test
