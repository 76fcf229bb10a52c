/*
 * Starts a private D-Bus session with the AT-SPI bus launcher on it, then reads accessibility data
 * by running a Python reader script against that bus. The constructor runs dbus-launch, takes the
 * bus address and daemon pid from its shell-syntax output, and starts the launcher with
 * environment(). tree and pressAndListen go through read, which runs the script with that
 * environment and parses its standard output line by line. The destructor stops the launcher and
 * then ends the daemon.
 */
#include "accessibility_bus.h"

#include <signal.h>

#include <algorithm>
#include <sstream>

#include "process.h"
#include "xvfb.h"

namespace zeb_test {

namespace {

// std::getline drops a trailing empty field, so it is added by hand: "a,b," gives "a", "b" and "".
// Empty text gives no parts.
std::vector<std::string> split(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

}  // namespace

bool AccessibleNode::has(const std::string &state) const {
    return std::find(states.begin(), states.end(), state) != states.end();
}

AccessibilityBus::AccessibilityBus(const std::map<std::string, std::optional<std::string>> &display)
    : display_(display) {
    ProcessOptions options;
    options.env = display_;
    const ProcessResult bus = runProcess({"dbus-launch", "--sh-syntax"}, options);
    for (const std::string &line : split(bus.out, '\n')) {
        // For a line KEY='v', the value starts after the opening quote (the key's length plus 2)
        // and runs to the next quote.
        const auto value = [&line](const std::string &key) -> std::optional<std::string> {
            if (line.rfind(key + "='", 0) != 0) return std::nullopt;
            const auto end = line.find('\'', key.size() + 2);
            return line.substr(key.size() + 2, end - key.size() - 2);
        };
        if (auto a = value("DBUS_SESSION_BUS_ADDRESS")) address_ = *a;
        // 21 is the length of "DBUS_SESSION_BUS_PID=".
        if (line.rfind("DBUS_SESSION_BUS_PID=", 0) == 0)
            daemon_ = static_cast<pid_t>(std::stol(line.substr(21)));
    }
    // Without an address no launcher is started and ok_ stays false.
    if (address_.empty()) return;
    auto env = environment();
    ok_ = launcher_.start({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, env,
                          dir_ / "at-spi-bus-launcher.log");
}

AccessibilityBus::~AccessibilityBus() {
    launcher_.stop();
    // daemon_ stays -1 when no pid line was read, so no signal is sent then.
    if (daemon_ > 0) ::kill(daemon_, SIGTERM);
}

std::map<std::string, std::optional<std::string>> AccessibilityBus::environment() const {
    auto env = display_;
    env["DBUS_SESSION_BUS_ADDRESS"] = address_;
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = std::string(1, '1');
    return env;
}

std::string AccessibilityBus::read(const std::vector<std::string> &arguments) const {
    // Debian's own interpreter: the AT-SPI bindings are a Debian package.
    std::vector<std::string> argv{"/usr/bin/python3", ATSPI_READER};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ProcessOptions options;
    options.env = environment();
    options.timeout = std::chrono::seconds(60);
    return runProcess(argv, options).out;
}

std::vector<AccessibleNode> AccessibilityBus::tree(pid_t pid) const {
    std::vector<AccessibleNode> nodes;
    for (const std::string &line : split(read({"tree", std::to_string(pid)}), '\n')) {
        const auto fields = split(line, '\t');
        // Lines with any other number of tab-separated fields are skipped, including the empty one
        // after a final newline.
        if (fields.size() != 5) continue;
        AccessibleNode node;
        node.depth = std::stoi(fields[0]);
        node.role = fields[1];
        node.localizedRole = fields[2];
        node.name = fields[3];
        if (!fields[4].empty()) node.states = split(fields[4], ',');
        nodes.push_back(std::move(node));
    }
    return nodes;
}

std::vector<std::string> AccessibilityBus::pressAndListen(pid_t pid,
                                                          const std::string &name) const {
    std::vector<std::string> events;
    // Empty lines, such as the one after a final newline, are not returned as events.
    for (const std::string &line : split(read({"press", std::to_string(pid), name}), '\n'))
        if (!line.empty()) events.push_back(line);
    return events;
}

}  // namespace zeb_test
