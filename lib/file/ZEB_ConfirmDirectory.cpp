// SPDX-License-Identifier: MIT
// ZEB_ConfirmDirectory.cpp - make sure a directory exists: find it, or create that one
// directory. Its parent must exist already; a file of the same name is a failure.
// (ZEB_ConfirmFolder is its other name.)
#include <ZebLib.h>
#include <rte.h>

namespace {
constexpr int kNothingMatches = -1;
}

extern "C" int ZEB_ConfirmDirectory(const char *path) {
    char found[RTE_MAX_PATHNAME_LEN];
    int status = GetFirstFile(path, 0, 0, 0, 0, 0, 1, found);
    if (status == kNothingMatches) status = MakeDir(path);
    return status == 0 ? 1 : 0;
}

extern "C" int ZEB_ConfirmFolder(const char *path) {
    return ZEB_ConfirmDirectory(path);
}
