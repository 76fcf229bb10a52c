// SPDX-License-Identifier: MIT
// test_files.h - whole-file reads and writes of bytes, for tests that compare files exactly.
#ifndef ZEB_TESTS_INI_TEST_FILES_H
#define ZEB_TESTS_INI_TEST_FILES_H

#include <filesystem>
#include <string>
#include <string_view>

namespace zeb_test {

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path &path);

// Replaces the file by exactly these bytes.
void writeFile(const std::filesystem::path &path, std::string_view bytes);

}  // namespace zeb_test

#endif
