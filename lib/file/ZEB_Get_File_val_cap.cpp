// SPDX-License-Identifier: MIT
// ZEB_Get_File_val_cap.cpp - a little-endian unsigned value of 1 to 4 bytes read at an offset
// from the stream's position, leaving the position where it was.
#include <ZebLib.h>
#include <cstdint>
#include <cstdio>

// Bytes missing at the end of the stream count as zero (a short read gives the bytes read,
// zero-extended); nothing readable there, a bad size or a bad offset gives 0.
extern "C" long ZEB_Get_File_val_cap(FILE *fp, int byte, long offset) {
    if (fp == nullptr || byte < 1 || byte > 4) return 0;
    const long position = std::ftell(fp);
    long target = 0;
    if (position < 0 || __builtin_add_overflow(position, offset, &target) || target < 0) return 0;
    std::uint32_t value = 0;
    if (std::fseek(fp, target, SEEK_SET) == 0) {
        unsigned char bytes[4] = {};
        const std::size_t got = std::fread(bytes, 1, static_cast<std::size_t>(byte), fp);
        for (std::size_t i = 0; i < got; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
    }
    std::fseek(fp, position, SEEK_SET);  // also clears an end-of-file the read may have set
    return static_cast<long>(value);
}
