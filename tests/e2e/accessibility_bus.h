// accessibility_bus.h - a private D-Bus session with the AT-SPI accessibility bus on it, as a
// desktop session starts them for a screen reader, and a reader of what it is told: the tree
// of a program's accessible objects, read with AT-SPI's Python client (atspi_reader.py).
#ifndef ZEB_TEST_E2E_ACCESSIBILITY_BUS_H
#define ZEB_TEST_E2E_ACCESSIBILITY_BUS_H

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "background_process.h"
#include "environment.h"

namespace zeb_test {

// One accessible object: its depth in the tree, role, name and states.
struct AccessibleNode {
    int depth = 0;
    std::string role;           // AT-SPI's role name ("push button")
    std::string localizedRole;  // the role as a screen reader speaks it ("indicator")
    std::string name;
    std::vector<std::string> states;
    bool has(const std::string &state) const;
};

class AccessibilityBus {
public:
    explicit AccessibilityBus(const std::map<std::string, std::optional<std::string>> &display);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    bool ok() const { return ok_; }
    // Variables that put a program on this bus with Qt's accessibility switched on.
    std::map<std::string, std::optional<std::string>> environment() const;

    // The accessible tree of process `pid`, depth first; empty when it cannot be read.
    std::vector<AccessibleNode> tree(pid_t pid) const;
    // Presses the control named `name` through its accessible action and returns the
    // "object:state-changed:checked" events that follow within a second, as "name=0|1".
    std::vector<std::string> pressAndListen(pid_t pid, const std::string &name) const;

private:
    std::string read(const std::vector<std::string> &arguments) const;

    std::map<std::string, std::optional<std::string>> display_;
    TempDir dir_;
    std::string address_;
    pid_t daemon_ = -1;
    BackgroundProcess launcher_;
    bool ok_ = false;
};

}  // namespace zeb_test

#endif
