// SPDX-License-Identifier: MIT
// file_fixture.h - a temporary directory with small helpers to make and read files, shared by
// the file family's tests.
#ifndef ZEB_TEST_FILE_FIXTURE_H
#define ZEB_TEST_FILE_FIXTURE_H

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "environment.h"

namespace zeb_test {

class FileFixture : public ::testing::Test {
protected:
    std::string at(const std::string &name) const { return (tmp / name).string(); }

    void writeFile(const std::string &name, const std::string &content) const {
        std::ofstream(tmp / name, std::ios::binary) << content;
    }

    // The file's content, or "<missing>" when there is no such file.
    std::string readFile(const std::string &name) const {
        std::ifstream in(tmp / name, std::ios::binary);
        if (!in) return "<missing>";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempDir tmp;
};

}  // namespace zeb_test

#endif
