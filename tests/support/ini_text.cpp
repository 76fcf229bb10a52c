// SPDX-License-Identifier: MIT
#include "ini_text.h"

#include <sstream>

namespace zeb_test {

std::optional<std::string> iniValue(const std::string &text, const std::string &section,
                                    const std::string &key) {
    std::istringstream in(text);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // Stripping a trailing CR lets CR LF files match just like LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            // Any header switches sections, and only an exact match counts: for section Option
            // only "[Option]" matches, not "[ Option ]".
            inSection = line == "[" + section + "]";
            continue;
        }
        if (!inSection) continue;
        // The key must be followed by exactly " = ", so a line such as "key=value" is skipped.
        const auto eq = line.find(" = ");
        if (eq == std::string::npos || line.substr(0, eq) != key) continue;
        std::string value = line.substr(eq + 3);
        // Quotes are removed only when they enclose the value: "\"\"" gives an empty text, while a
        // lone '"' is kept.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // The first matching line in the section wins.
        return value;
    }
    return std::nullopt;
}

}  // namespace zeb_test
