// SPDX-License-Identifier: MIT
// ZEB_Extract_Filename_only.cpp - the file name of a backslash-separated path.
#include <ZebLib.h>
#include <cstring>

#include "backslash_path.h"
#include "common/cp949.h"

// The name goes through a working text of 259 bytes (a longer one is cut at a character
// boundary), which also lets `path` and `filename` be the same buffer.
extern "C" char *ZEB_Extract_Filename_only(const char *path, char *filename) {
    if (filename == nullptr) return nullptr;
    char work[zeb::file::kPathTextSize];
    zeb::cp949::copyBounded(work, sizeof work,
                            path != nullptr ? zeb::file::fileNamePart(path) : std::string_view{});
    std::memcpy(filename, work, std::strlen(work) + 1);
    return filename;
}
