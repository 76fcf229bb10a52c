// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include <signal.h>

#include <sstream>

#include "process.h"

namespace zeb_test {

// Builds a private accessibility stack in dependency order, returning early with `ok_` false when
// any step fails. It starts a session dbus-daemon whose socket lives in `dir_` and waits up to 10
// s for that socket file. It then starts at-spi-bus-launcher, and sets `ok_` only once a
// GetAddress call to org.a11y.Bus succeeds within 15 s. Every later child runs with `env_`, so
// read_screen.py uses the same bus that `programEnvironment` points the program at. `read` and
// `pressAndListen` each run that script with a 20 s limit and parse its standard output.
ScreenReader::ScreenReader(const XSession &session) : env_(session.environment()) {
    const std::string bus = "unix:path=" + (dir_ / "bus").string();
    env_["DBUS_SESSION_BUS_ADDRESS"] = bus;
    env_["XDG_RUNTIME_DIR"] = dir_.str();  // where the launcher puts the accessibility bus
    if (!bus_.start({"dbus-daemon", "--session", "--nofork", "--address=" + bus}, env_,
                    dir_ / "dbus.log"))
        return;
    if (!waitFor([&] { return std::filesystem::exists(dir_ / "bus"); }, std::chrono::seconds(10)))
        return;
    if (!launcher_.start({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, env_,
                         dir_ / "at-spi-bus-launcher.log"))
        return;
    // Ready once the launcher answers on the session bus with the accessibility bus's address.
    ok_ = waitFor(
        [&] {
            return runQuietly({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                               "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                              env_);
        },
        std::chrono::seconds(15));
}

ScreenReader::~ScreenReader() {
    // The launcher's accessibility bus and the registry it starts share its process group.
    if (launcher_.running()) ::kill(-launcher_.pid(), SIGTERM);
    launcher_.stop();
    bus_.stop();
}

Environment ScreenReader::programEnvironment() const {
    // `at` cannot throw here, because the constructor sets this key before it can return.
    return {{"DBUS_SESSION_BUS_ADDRESS", env_.at("DBUS_SESSION_BUS_ADDRESS")},
            {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}};
}

std::vector<ShownElement> ScreenReader::read(pid_t pid) const {
    ProcessOptions options;
    options.env = env_;
    options.timeout = std::chrono::seconds(20);
    const ProcessResult r =
        runProcess({"/usr/bin/python3", ZEB_READ_SCREEN_SCRIPT, std::to_string(pid)}, options);
    std::vector<ShownElement> shown;
    // Any non-zero exit yields the same empty result as a process not yet on the bus, so polling
    // callers simply try again.
    if (r.exitStatus != 0) return shown;
    std::istringstream lines(r.out);
    std::string window, windowRole;
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
        // Padding to five fields makes every index below valid. For example,
        // "label\t12:00:00\t\tshowing" splits into only four fields and gains an empty
        // `fields[4]`; fields beyond the fifth are dropped.
        fields.resize(5);
        // A "window" line holds the title in `fields[1]` and the window's role in `fields[3]`, and
        // both apply to every element line after it. Elements listed before any window line get
        // empty values.
        if (fields[0] == "window") {
            window = fields[1];
            windowRole = fields[3];
            continue;
        }
        // Compares whole comma-separated names, so a state field of "showing,focused" sets
        // `showing` and `focused` but leaves `checked` false.
        const auto flag = [&fields](const char *name) {
            std::istringstream flags(fields[3]);
            for (std::string f; std::getline(flags, f, ',');)
                if (f == name) return true;
            return false;
        };
        // Element lines carry the role in `fields[0]`, the name in `fields[1]`, the text in
        // `fields[2]` and the spoken role in `fields[4]`.
        shown.push_back({window, fields[0], fields[1], fields[2], flag("showing"), flag("checked"),
                         flag("focused"), flag("editable"), fields[4], windowRole});
    }
    return shown;
}

std::optional<std::vector<std::string>> ScreenReader::pressAndListen(
    pid_t pid, const std::string &name, const std::string &role) const {
    ProcessOptions options;
    options.env = env_;
    options.timeout = std::chrono::seconds(20);
    std::vector<std::string> argv{"/usr/bin/python3", ZEB_READ_SCREEN_SCRIPT, "--press",
                                  std::to_string(pid), name};
    // An empty role is left out, so the script then receives only the pid and the name after
    // "--press".
    if (!role.empty()) argv.push_back(role);
    const ProcessResult r = runProcess(argv, options);
    // nullopt (the script failed) is kept distinct from an empty vector, which means the press
    // worked but nothing was announced.
    if (r.exitStatus != 0) return std::nullopt;
    std::vector<std::string> announced;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) announced.push_back(line);
    return announced;
}

std::optional<ShownElement> findShown(const std::vector<ShownElement> &shown,
                                      const std::string &window, const std::string &role,
                                      const std::function<bool(const std::string &)> &nameFits) {
    for (const ShownElement &e : shown) {
        // Returns the first match in the order `read` produced, even when later elements also fit.
        if (e.window == window && e.role == role && nameFits(e.name)) return e;
    }
    return std::nullopt;
}

}  // namespace zeb_test
