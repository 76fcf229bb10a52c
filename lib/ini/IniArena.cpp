// SPDX-License-Identifier: MIT
// IniArena.cpp - block allocation for one store (see IniArena.h).
#include "IniArena.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zeb::ini {

namespace {
constexpr std::size_t kHeader = alignof(std::max_align_t);  // keeps payloads max-aligned
}

Arena::~Arena() {
    while (blocks_ != nullptr) {
        Block *previous = blocks_->previous;
        std::free(blocks_);
        blocks_ = previous;
    }
}

char *Arena::newBlock(std::size_t payload) {
    if (payload > SIZE_MAX - kHeader) throw std::bad_alloc();
    auto *block = static_cast<Block *>(std::malloc(kHeader + payload));
    if (block == nullptr) throw std::bad_alloc();
    block->previous = blocks_;
    blocks_ = block;
    return reinterpret_cast<char *>(block) + kHeader;
}

void *Arena::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes > kLargeRequest) {
        // A large request gets a block of its own; the current block's free space stays in use.
        return newBlock(bytes);
    }
    const std::size_t padding =
        (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
    if (next_ == nullptr || padding + bytes > left_) {
        next_ = newBlock(nextBlockSize_);
        left_ = nextBlockSize_;
        if (nextBlockSize_ < kLastBlockSize) nextBlockSize_ *= 2;
        return do_allocate(bytes, alignment);
    }
    char *result = next_ + padding;
    next_ = result + bytes;
    left_ -= padding + bytes;
    return result;
}

const char *Arena::copy(std::string_view text) {
    char *target = allocateText(text.size());
    if (!text.empty()) std::memcpy(target, text.data(), text.size());
    target[text.size()] = '\0';
    return target;
}

}  // namespace zeb::ini
