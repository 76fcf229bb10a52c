// SPDX-License-Identifier: MIT
// ZEB_File_isExist.cpp - can the file be opened for reading? A directory cannot, here.
#include <ZebLib.h>

extern "C" int ZEB_File_isExist(const char *filepath) {
    long size = 0;
    return ZEB_GetFileSize(filepath, &size) != -1 ? 1 : 0;
}
