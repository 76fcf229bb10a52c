// SPDX-License-Identifier: MIT
// IniArena.h - the memory of one INI store: every name, value, comment and list node of a store
// is carved out of blocks (4 KiB at first, doubling up to 64 KiB, so that a store of a few
// settings stays small) that are released together when the store goes. A store lives
// for one load or one save, so nothing is given back earlier; in exchange a store costs no
// allocator overhead per item and is released in a few calls whatever its size.
#ifndef ZEB_INI_INIARENA_H
#define ZEB_INI_INIARENA_H

#include <cstddef>
#include <memory_resource>
#include <string_view>

namespace zeb::ini {

class Arena final : public std::pmr::memory_resource {
public:
    Arena() = default;
    ~Arena() override;
    Arena(const Arena &) = delete;
    Arena &operator=(const Arena &) = delete;

    // A NUL-terminated copy of `text` in the arena. Throws std::bad_alloc.
    const char *copy(std::string_view text);
    // Room for `size` bytes of text plus its terminator. Throws std::bad_alloc.
    char *allocateText(std::size_t size) { return static_cast<char *>(allocate(size + 1, 1)); }

private:
    struct Block {
        Block *previous;
    };
    static constexpr std::size_t kFirstBlockSize = std::size_t{4} * 1024;
    static constexpr std::size_t kLastBlockSize = std::size_t{64} * 1024;
    // Requests above this get a block of their own, so a block never wastes more than this.
    static constexpr std::size_t kLargeRequest = kFirstBlockSize / 2;

    void *do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void *, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource &other) const noexcept override {
        return this == &other;
    }
    char *newBlock(std::size_t payload);

    Block *blocks_ = nullptr;  // most recent first
    char *next_ = nullptr;     // free space of the current block
    std::size_t left_ = 0;
    std::size_t nextBlockSize_ = kFirstBlockSize;
};

}  // namespace zeb::ini

#endif
