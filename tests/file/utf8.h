// SPDX-License-Identifier: MIT
// utf8.h - UTF-8 texts in tests compiled with CP949 literals (u8 literals keep their UTF-8).
#ifndef ZEB_TEST_UTF8_H
#define ZEB_TEST_UTF8_H

#include <string>

namespace zeb_test {

inline std::string utf8(const char8_t *text) {
    return reinterpret_cast<const char *>(text);
}

}  // namespace zeb_test

#endif
