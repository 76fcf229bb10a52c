// SPDX-License-Identifier: MIT
// ZEB_Get_FileExtension.cpp - the extension of a file name, dot included, or the empty text.
#include <ZebLib.h>
#include <cstring>
#include <string_view>

#include "backslash_path.h"

// The extension is given whole or not at all: one longer than a working text (259 bytes) gives
// the empty text rather than a cut one that names no real extension.
extern "C" char *ZEB_Get_FileExtension(const char *filename, char *ext) {
    if (ext == nullptr) return nullptr;
    std::string_view found;
    if (filename != nullptr) {
        const std::string_view name = filename;
        if (const auto dot = zeb::file::extensionOffset(name)) found = name.substr(*dot);
    }
    if (found.size() >= zeb::file::kPathTextSize) found = {};
    if (!found.empty()) std::memmove(ext, found.data(), found.size());  // they may overlap
    ext[found.size()] = '\0';
    return ext;
}
