// SPDX-License-Identifier: MIT
// fuzz_support.h - what several fuzz targets share: stopping on a broken invariant with a message
// that names it, reading a fuzz input as a stream of small values, and a private directory for
// targets that write files.
#ifndef ZEB_FUZZ_SUPPORT_H
#define ZEB_FUZZ_SUPPORT_H

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace zeb_fuzz {

// Reports a broken invariant and stops the process the way the fuzzer recognises as a finding.
[[noreturn]] inline void fail(const char *target, const char *what) {
    std::fprintf(stderr, "%s: %s\n", target, what);
    __builtin_trap();
}

// Takes values from the front of a fuzz input; once it is used up, every value is 0 or empty,
// so any input decodes to something.
class InputReader {
public:
    InputReader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    // `n` bytes, little-endian, into an unsigned value (n <= 8).
    std::uint64_t bytes(std::size_t n) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < n; ++i) value |= std::uint64_t{byte()} << (8 * i);
        return value;
    }

    // Up to `length` bytes as they come (fewer at the end of the input).
    std::string_view text(std::size_t length) {
        const std::size_t n = at_ < size_ ? std::min(length, size_ - at_) : 0;
        const std::string_view taken(reinterpret_cast<const char *>(data_ + at_), n);
        at_ += n;
        return taken;
    }

    // Everything not taken yet.
    std::string_view rest() { return text(size_); }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A directory of this process's own, on the memory file system when there is one (saves sync to
// disk, and every iteration writes), removed at exit. Parallel fuzzing jobs each get their own.
class WorkDirectory {
public:
    explicit WorkDirectory(const char *prefix) {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        path_ = (base / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(path_.data()) == nullptr) std::abort();
    }
    ~WorkDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    WorkDirectory(const WorkDirectory &) = delete;
    WorkDirectory &operator=(const WorkDirectory &) = delete;

    const std::string &path() const { return path_; }

private:
    std::string path_;
};

}  // namespace zeb_fuzz

#endif
