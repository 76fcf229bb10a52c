// SPDX-License-Identifier: MIT
// ini_text.h - reading a value out of a settings file's text, the way a person reads the file.
#ifndef ZEB_TEST_INI_TEXT_H
#define ZEB_TEST_INI_TEXT_H

#include <optional>
#include <string>

namespace zeb_test {

// The value text of `key` in `section` of an INI text ("key = value" lines, CR LF or LF), with
// enclosing double quotes removed; nullopt when the section or key is absent.
std::optional<std::string> iniValue(const std::string &text, const std::string &section,
                                    const std::string &key);

}  // namespace zeb_test

#endif
