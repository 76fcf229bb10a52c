// SPDX-License-Identifier: MIT
#include "desktop_session.h"

#include <cstdio>
#include <sstream>

namespace zeb_test {
namespace {

// The code points of a UTF-8 text (which the test sources write themselves).
std::vector<char32_t> codePoints(const std::string &utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte sets the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, otherwise four. For example, "é" is C3 A9, and its lead 0xC3 gives 2.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload bits. For a length of 2, 0x7F >> 2 is 0x1F, so
        // 0xC3 & 0x1F gives 0x03.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // Each following byte adds six bits: (0x03 << 6) | (0xA9 & 0x3F) is 0xE9. The bound on i +
        // k stops a sequence cut short at the end of the text.
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace

XSession::XSession(const std::string &screen) : server_(screen) {
    // Without a server, the window manager is never started and ok_ stays false.
    if (!server_.started()) return;
    display_ = server_.display();

    if (!windowManager_.start({"openbox"}, environment(), dir_ / "openbox.log")) return;
    // ok() turns true only once `wmctrl -m` exits with 0 within 20 seconds, that is, once a window
    // manager answers on this display.
    ok_ = waitFor(
        [this] {
            return run({"wmctrl", "-m"}).exitStatus == 0;
        },
        std::chrono::seconds(20));
}

XSession::~XSession() {
    windowManager_.stop();
}

std::map<std::string, std::optional<std::string>> XSession::environment() const {
    // Only DISPLAY carries a value, so a child's display comes from it alone.
    return {{"DISPLAY", display_},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"QT_QPA_PLATFORM", std::nullopt}};
}

ProcessResult XSession::run(const std::vector<std::string> &argv) const {
    ProcessOptions options;
    options.env = environment();
    // Every command run through the session gets the same 20-second limit.
    options.timeout = std::chrono::seconds(20);
    return runProcess(argv, options);
}

std::vector<std::string> XSession::windows(pid_t pid, const std::string &nameRegex) const {
    const ProcessResult r = run({"xdotool", "search", "--all", "--onlyvisible", "--pid",
                                 std::to_string(pid), "--name", nameRegex});
    std::vector<std::string> ids;
    std::istringstream lines(r.out);
    // xdotool prints one id per line, and blank lines are dropped. No match gives an empty list.
    for (std::string id; std::getline(lines, id);) {
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

std::optional<WindowGeometry> XSession::geometry(const std::string &window) const {
    const ProcessResult r = run({"xwininfo", "-id", window});
    if (r.exitStatus != 0) return std::nullopt;
    WindowGeometry g;
    int found = 0;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string name = line.substr(0, colon);
        // std::stoi skips the blanks after the colon, so "  Width: 640" gives 640.
        const auto value = [&] { return std::stoi(line.substr(colon + 1)); };
        if (name.find("Absolute upper-left X") != std::string::npos) g.left = value(), ++found;
        if (name.find("Absolute upper-left Y") != std::string::npos) g.top = value(), ++found;
        // The label is compared whole, with its two leading spaces, so only that exact line
        // counts.
        if (name == "  Width") g.width = value(), ++found;
        if (name == "  Height") g.height = value(), ++found;
    }
    // A missing or repeated label makes found differ from 4, and then no geometry is returned.
    if (found != 4) return std::nullopt;
    return g;
}

void XSession::click(const std::string &window, int x, int y) const {
    // The window is activated and waited for first, so the click lands on it.
    run({"xdotool", "windowactivate", "--sync", window});
    run({"xdotool", "mousemove", "--sync", "--window", window, std::to_string(x), std::to_string(y),
         "click", "1"});
}

void XSession::type(const std::string &window, const std::string &text) const {
    std::vector<std::string> assign{"xmodmap"};
    std::vector<int> freeKeys;
    bool keymapRead = false;
    for (const char32_t c : codePoints(text)) {
        // ASCII characters and those already given a key in this session need no remapping.
        if (c < 0x80 || ownKeys_.count(c)) continue;
        // The keymap is read at most once per call, and only when some character needs a key.
        if (!keymapRead) {
            // Free keys are listed as "keycode  97 =", with nothing after the sign.
            std::istringstream lines(run({"xmodmap", "-pke"}).out);
            for (std::string line; std::getline(lines, line);) {
                std::istringstream words(line);
                std::string keycode, equals, rest;
                int key = 0;
                // A line counts only if it is exactly "keycode N =". Any further word means the
                // key is already mapped.
                if (words >> keycode >> key >> equals && keycode == "keycode" && equals == "=" &&
                    !(words >> rest))
                    freeKeys.push_back(key);
            }
            keymapRead = true;
        }
        // Once no free key is left, assignment stops, and xdotool types the remaining characters
        // as it can.
        if (freeKeys.empty()) break;  // the rest as xdotool manages
        char keysym[16];
        // The keysym is named "U" followed by at least four hex digits, so é (0xE9) becomes
        // "U00E9".
        std::snprintf(keysym, sizeof keysym, "U%04X", static_cast<unsigned>(c));
        // Keys are taken from the back of the list, so each free key is given out once.
        ownKeys_[c] = freeKeys.back();
        assign.insert(assign.end(),
                      {"-e", "keycode " + std::to_string(freeKeys.back()) + " = " + keysym});
        freeKeys.pop_back();
    }
    // All new assignments go to a single xmodmap run, made only when at least one "-e" pair was
    // added.
    if (assign.size() > 1) run(assign);
    run({"xdotool", "windowactivate", "--sync", window});
    run({"xdotool", "type", "--delay", "20", text});
}

void XSession::key(const std::string &window, const std::string &keys) const {
    run({"xdotool", "windowactivate", "--sync", window});
    run({"xdotool", "key", keys});
}

void XSession::closeBox(const std::string &window) const {
    run({"wmctrl", "-i", "-c", window});
}

std::optional<std::string> XSession::transientFor(const std::string &window) const {
    const ProcessResult r = run({"xprop", "-id", window, "WM_TRANSIENT_FOR"});
    const auto hash = r.out.find("# ");
    if (r.exitStatus != 0 || hash == std::string::npos) return std::nullopt;
    // xprop prints the id in hex after "# ", and it is returned in decimal, e.g. 0x400007 becomes
    // "4194311".
    return std::to_string(std::stoul(r.out.substr(hash + 2), nullptr, 16));
}

void XSession::moveTo(const std::string &window, int left, int top) const {
    run({"wmctrl", "-i", "-r", window, "-e",
         "0," + std::to_string(left) + "," + std::to_string(top) + ",-1,-1"});
}

}  // namespace zeb_test
