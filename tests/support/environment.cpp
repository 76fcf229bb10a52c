// SPDX-License-Identifier: MIT
#include "environment.h"

#include <unistd.h>
#include <cstdlib>
#include <system_error>

namespace zeb_test {

void ensureRuntimeDir() {
    const char *dir = std::getenv("XDG_RUNTIME_DIR");
    if (dir && *dir && access(dir, W_OK) == 0) return;
    // Static: the directory is made once per process and reused by later calls, which only set the
    // variable again.
    static std::string created = [] {
        char pattern[] = "/tmp/zeb-runtime-XXXXXX";
        const char *made = mkdtemp(pattern);  // mkdtemp creates it 0700
        // When mkdtemp fails the variable is set to /tmp instead.
        return std::string(made ? made : "/tmp");
    }();
    // Overwriting also replaces a value that is set but empty or not writable.
    setenv("XDG_RUNTIME_DIR", created.c_str(), 1);
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zeb-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why pattern is a writable string.
    const char *made = mkdtemp(pattern.data());
    path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
    std::error_code ec;
    // Tests may leave read-only files or directories behind; make them removable first.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path selfDirectory() {
    std::error_code ec;
    // On failure read_symlink returns an empty path, and its parent_path is empty as well.
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

}  // namespace zeb_test
