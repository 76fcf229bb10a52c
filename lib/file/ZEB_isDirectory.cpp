// SPDX-License-Identifier: MIT
// ZEB_isDirectory.cpp - does a path name an existing directory? (ZEB_isFolder is its other name.)
#include <ZebLib.h>
#include <rte.h>

extern "C" int ZEB_isDirectory(const char *path) {
    return GetFileAttrs(path, nullptr, nullptr, nullptr, nullptr) == 1 ? 1 : 0;
}

extern "C" int ZEB_isFolder(const char *path) {
    return ZEB_isDirectory(path);
}
