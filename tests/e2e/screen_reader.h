// SPDX-License-Identifier: MIT
// screen_reader.h - what a program on an XSession shows, read as a screen reader reads it: a
// private session bus with the accessibility bus behind it, which the program (a Qt program
// told to) fills with its windows, labels, fields and buttons, and read_screen.py reads back.
// Texts come back as Unicode (UTF-8), whatever code page the program holds them in.
#ifndef ZEB_TEST_E2E_SCREEN_READER_H
#define ZEB_TEST_E2E_SCREEN_READER_H

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "background_process.h"
#include "desktop_session.h"
#include "environment.h"
#include "xvfb.h"

namespace zeb_test {

struct ShownElement {
    std::string window;  // title of the window it is in
    std::string role;    // "label", "text", "spin button", "check box", "push button", ...
    std::string name;    // a label's text, a button's caption
    std::string text;    // an editable field's text
    bool showing = false;
    bool checked = false;
    bool focused = false;
    bool editable = false;
    std::string spokenRole;  // the role as a screen reader says it ("indicator")
    std::string windowRole;  // the window's own role: "frame", "dialog"
};

class ScreenReader {
public:
    explicit ScreenReader(const XSession &session);  // check ok() before use
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    bool ok() const { return ok_; }
    // Variables that make a program started on the session show itself to this reader.
    Environment programEnvironment() const;
    // What process `pid` shows now, window by window in the order of its tree; empty when it is
    // not (yet) on the bus.
    std::vector<ShownElement> read(pid_t pid) const;
    // Presses the element called `name` (of role `role`, when given) through its accessible
    // action, as a screen reader's user does, and returns the "checked" changes announced in the
    // second after it, each as "NAME=0" or "NAME=1"; nullopt when there was no such element or
    // it had no action.
    std::optional<std::vector<std::string>> pressAndListen(pid_t pid, const std::string &name,
                                                           const std::string &role = {}) const;
    std::string logDirectory() const { return dir_.str(); }

private:
    TempDir dir_;
    Environment env_;
    BackgroundProcess bus_;
    BackgroundProcess launcher_;
    bool ok_ = false;
};

// The first element of `shown` in the window titled `window`, of role `role`, whose name
// `nameFits`.
std::optional<ShownElement> findShown(
    const std::vector<ShownElement> &shown, const std::string &window, const std::string &role,
    const std::function<bool(const std::string &)> &nameFits = [](const std::string &) {
        return true;
    });

}  // namespace zeb_test

#endif
