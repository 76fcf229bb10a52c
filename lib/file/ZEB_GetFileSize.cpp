// SPDX-License-Identifier: MIT
// ZEB_GetFileSize.cpp - the size of a file that can be opened for reading, or -1.
//
// A directory opens for reading here, but it is not a file: it counts as not there, so that
// ZEB_File_isExist (built on this) says no for it.
#include <ZebLib.h>
#include <sys/stat.h>
#include <cstdio>
#include <memory>

extern "C" long ZEB_GetFileSize(const char *filename, long *fsize) {
    if (filename == nullptr) return -1;
    const std::unique_ptr<FILE, int (*)(FILE *)> fp(std::fopen(filename, "rb"), std::fclose);
    if (!fp) return -1;
    struct stat st {};
    if (fstat(fileno(fp.get()), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
    if (std::fseek(fp.get(), 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(fp.get());
    if (size < 0) return -1;
    if (fsize != nullptr) *fsize = size;
    return size;
}
