// SPDX-License-Identifier: MIT
// ZEB_isFile.cpp - does a path name an existing file?
#include <ZebLib.h>
#include <rte.h>

extern "C" int ZEB_isFile(const char *path) {
    return GetFileAttrs(path, nullptr, nullptr, nullptr, nullptr) == 0 ? 1 : 0;
}
