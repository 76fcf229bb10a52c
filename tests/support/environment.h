// SPDX-License-Identifier: MIT
// environment.h - a clean, private environment for tests that start windows or write files.
#ifndef ZEB_TEST_ENVIRONMENT_H
#define ZEB_TEST_ENVIRONMENT_H

#include <filesystem>
#include <string>

namespace zeb_test {

// Sets XDG_RUNTIME_DIR to a private 0700 directory when it is unset (Qt insists on one).
void ensureRuntimeDir();

// A fresh directory under the system's temporary directory, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::filesystem::path &path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Directory of the build's executables (the running test's own directory).
std::filesystem::path selfDirectory();

}  // namespace zeb_test

#endif
