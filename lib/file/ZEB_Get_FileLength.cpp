// SPDX-License-Identifier: MIT
// ZEB_Get_FileLength.cpp - the length of an open stream, leaving its position where it was.
#include <ZebLib.h>
#include <cstdio>

// -1 when the stream cannot tell or seek (a pipe, say): its length is unknown.
extern "C" long ZEB_Get_FileLength(FILE *fp) {
    if (fp == nullptr) return -1;
    const long position = std::ftell(fp);
    if (position < 0) return -1;
    long length = -1;
    if (std::fseek(fp, 0, SEEK_END) == 0) length = std::ftell(fp);
    std::fseek(fp, position, SEEK_SET);
    return length;
}
