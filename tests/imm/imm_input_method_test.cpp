// SPDX-License-Identifier: MIT
// End to end with a real Korean input method: fcitx5 with its Hangul engine on a private X
// server, and a small program whose string controls hand their events to the placement. Hangul
// typed with xdotool composes in the controls, and the input method opens its window (shown
// here by asking for Hanja candidates) where the placement puts the caret: the computed point,
// in the panel's client coordinates, mapped to the screen, just under one text line.
//
// The expected points are computed here from the program's reported value and caret with the
// engine's own text measurement, in-process and offscreen, in the control's font.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <rte.h>

#include "environment.h"
#include "korean_input_method.h"
#include "xvfb.h"

namespace {

using namespace std::chrono_literals;
using zeb_test::Environment;

struct ControlState {
    int id = 0, justify = 0, top = 0, left = 0, width = 0, height = 0, caret = 0;
    std::string value;  // CP949 bytes
};

struct ProbeState {
    std::vector<ControlState> controls;
    int pointSize = 0;
    std::string font;
    int focus = 0;
};

std::string unhex(const std::string &hex) {
    std::string out;
    if (hex == "-") return out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::optional<ProbeState> readState(const std::string &path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    ProbeState state;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "control") {
            ControlState c;
            std::string hex;
            words >> c.id >> c.justify >> c.top >> c.left >> c.width >> c.height >> c.caret >> hex;
            c.value = unhex(hex);
            state.controls.push_back(c);
        } else if (key == "font") {
            words >> state.pointSize;
            std::getline(words >> std::ws, state.font);
        } else if (key == "focus") {
            words >> state.focus;
        }
    }
    if (state.controls.size() != 2) return std::nullopt;
    return state;
}

// Byte length of the first `chars` characters of a CP949 text.
std::size_t bytesOf(const std::string &text, int chars) {
    std::size_t pos = 0;
    for (int i = 0; i < chars && pos < text.size(); ++i)
        pos += static_cast<unsigned char>(text[pos]) >= 0x81 ? 2 : 1;
    return std::min(pos, text.size());
}

struct ScreenPoint {
    int x = 0, y = 0;
    bool operator==(const ScreenPoint &) const = default;
};

std::ostream &operator<<(std::ostream &os, const ScreenPoint &p) {
    return os << "(" << p.x << ", " << p.y << ")";
}

class InputMethodTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb_.started()) << "Xvfb did not start";
        ASSERT_TRUE(ime_.ok()) << "fcitx5 did not come up; logs in " << ime_.logDirectory();

        Environment programEnv = ime_.environment();
        for (const auto &[name, value] : ime_.programEnvironment()) programEnv[name] = value;
        statePath_ = (home_ / "state").string();
        ASSERT_TRUE(
            probe_.start({(zeb_test::selfDirectory() / "imm_e2e_probe").string(), statePath_},
                         programEnv, home_ / "probe.log"));
        std::string window;
        ASSERT_TRUE(zeb_test::waitFor(
            [&] {
                return run({"xdotool", "search", "--onlyvisible", "--name", "ZebImmProbe"},
                           &window);
            },
            15s));
        window_ = window.substr(0, window.find('\n'));
        const auto origin = windowOrigin(window_);
        ASSERT_TRUE(origin.has_value());
        client_ = *origin;
        ASSERT_TRUE(zeb_test::waitFor([&] { return readState(statePath_).has_value(); }, 5s));
        run({"xdotool", "windowfocus", "--sync", window_});
    }

    bool run(const std::vector<std::string> &argv, std::string *out = nullptr) {
        return ime_.run(argv, out);
    }

    // Screen position of a window's top-left corner (for the panel: its client area).
    std::optional<ScreenPoint> windowOrigin(const std::string &window, bool *viewable = nullptr) {
        std::string info;
        if (!run({"xwininfo", "-id", window}, &info)) return std::nullopt;
        ScreenPoint p;
        std::istringstream lines(info);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Absolute upper-left X:") != std::string::npos)
                p.x = std::stoi(line.substr(line.find(':') + 1));
            if (line.find("Absolute upper-left Y:") != std::string::npos)
                p.y = std::stoi(line.substr(line.find(':') + 1));
        }
        if (viewable) *viewable = info.find("IsViewable") != std::string::npos;
        return p;
    }

    // Where the input method's window is while it shows candidates.
    std::optional<ScreenPoint> inputWindow() {
        std::string ids;
        if (!run({"xdotool", "search", "--name", "Fcitx5 Input Window"}, &ids)) return std::nullopt;
        std::istringstream list(ids);
        for (std::string id; list >> id;) {
            bool viewable = false;
            const auto p = windowOrigin(id, &viewable);
            if (p && viewable) return p;
        }
        return std::nullopt;
    }

    ProbeState state() {
        std::optional<ProbeState> s;
        zeb_test::waitFor([&] { return (s = readState(statePath_)).has_value(); }, 2s);
        if (!s) ADD_FAILURE() << "no state from the program";
        return s.value_or(ProbeState{});
    }

    // Waits until the control's reported value is `expected`.
    ControlState waitForValue(int index, const std::string &expected) {
        ControlState c;
        zeb_test::waitFor(
            [&] {
                const ProbeState s = state();
                if (s.controls.size() != 2) return false;
                c = s.controls[index];
                return c.value == expected;
            },
            5s);
        return c;
    }

    // The point the placement must compute for the control, in panel coordinates, mapped to the
    // screen where the input method opens its window: under one line of the control's font.
    ScreenPoint expectedWindow(const ProbeState &s, const ControlState &c) {
        CreateMetaFont("e2eFont", s.font.c_str(), s.pointSize, 0, 0, 0, 0);
        auto measure = [](const std::string &text) {
            int height = 0, width = 0;
            GetTextDisplaySize(text.c_str(), "e2eFont", &height, &width);
            return std::make_pair(height, width);
        };
        const std::size_t split = bytesOf(c.value, c.caret);
        int x = 0;
        if (c.justify == JUSTIFY_LEFT)
            x = c.left + measure(c.value.substr(0, split)).second + 3;
        else
            x = c.left + c.width - measure(c.value.substr(split)).second - 6;
        const int y = static_cast<int>(c.top + (c.height - 22) / 2.0);
        return {client_.x + x, client_.y + y + measure("Ag").first};
    }

    void click(const ControlState &c) {
        run({"xdotool", "mousemove", "--sync", std::to_string(client_.x + c.left + c.width / 2),
             std::to_string(client_.y + c.top + c.height / 2), "click", "1"});
    }

    void type(const std::string &keys) { run({"xdotool", "type", "--delay", "40", keys}); }
    void key(const std::string &name) { run({"xdotool", "key", name}); }

    // Composes a syllable, asks for its Hanja candidates so that the input method shows its
    // window, and checks where the window opened; then cancels and commits with a space.
    void checkWindowWhileComposing(int index, const std::string &jamo, const std::string &what) {
        SCOPED_TRACE(what);
        type(jamo);
        key("F9");
        const ProbeState s = state();
        const ScreenPoint expected = expectedWindow(s, s.controls[index]);
        std::optional<ScreenPoint> seen;
        zeb_test::waitFor([&] { return (seen = inputWindow()) && *seen == expected; }, 5s);
        ASSERT_TRUE(seen.has_value()) << "the input method showed no window";
        EXPECT_EQ(*seen, expected);
        key("Escape");
        key("space");
    }

    zeb_test::TempDir home_;
    zeb_test::Xvfb xvfb_{"1280x1024x24"};
    zeb_test::KoreanInputMethod ime_{xvfb_.environment()};
    zeb_test::BackgroundProcess probe_;
    std::string statePath_, window_;
    ScreenPoint client_;
};

// CP949 bytes of the syllables typed (this file is not compiled with CP949 literals: <chrono>
// cannot be).
const std::string kHan = "\xC7\xD1";  // 한
const std::string kA = "\xBE\xC6";    // 아

TEST_F(InputMethodTest, CompositionWindowFollowsTheCaretOfBothJustifications) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index == 0 ? "left-justified" : "right-justified");
        ControlState control = state().controls.at(index);
        click(control);
        ASSERT_TRUE(zeb_test::waitFor([&] { return state().focus == control.id; }, 5s));
        ASSERT_TRUE(ime_.switchOn()) << "Hangul did not come on";

        // Hangul composes in the control: ㅎ, 하, 한, committed with a space.
        type("gks");
        key("space");
        control = waitForValue(index, kHan + " ");
        ASSERT_EQ(control.value, kHan + " ");

        checkWindowWhileComposing(index, "dk", "after the committed text");
        ASSERT_EQ(waitForValue(index, kHan + " " + kA + " ").value, kHan + " " + kA + " ");

        key("Home");
        ASSERT_TRUE(zeb_test::waitFor([&] { return state().controls[index].caret == 0; }, 5s));
        checkWindowWhileComposing(index, "gks", "with the caret moved to the start");
        const std::string all = kHan + " " + kHan + " " + kA + " ";
        EXPECT_EQ(waitForValue(index, all).value, all);
    }
}

}  // namespace
