// SPDX-License-Identifier: MIT
// read_error_shim.cpp - preloaded into a program under test (LD_PRELOAD): the first read() of a
// file whose name is $ZEB_TEST_READ_ERROR_FILE fails with EIO, once, as a passing fault of a
// disk or a network file system would; every other read goes through.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using Read = ssize_t (*)(int, void *, size_t);

std::atomic<bool> g_failed{false};

// The name of the file open on `fd` (its last path component), or empty.
std::string fileName(int fd) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string_view whole(path, static_cast<std::size_t>(length));
    return std::string(whole.substr(whole.rfind('/') + 1));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ssize_t read(int fd, void *buffer, size_t count) {
    static const Read real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    const char *name = std::getenv("ZEB_TEST_READ_ERROR_FILE");
    if (name != nullptr && !g_failed.load() && fileName(fd) == name && !g_failed.exchange(true)) {
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, count);
}
