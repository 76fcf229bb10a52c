// SPDX-License-Identifier: MIT
// ZEB_change_extension.cpp - replace a file name's extension, or append one, in place.
#include <ZebLib.h>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "backslash_path.h"

// The result must fit the caller's buffer, of which we know only that it holds a path (260
// bytes) or the name it already holds. A result longer than both leaves the name unchanged: a
// cut extension would name another file. A name with no file name in it (empty, or ending in a
// backslash) is left unchanged too: there is nothing to give an extension to.
extern "C" char *ZEB_change_extension(char *filename, const char *ext) {
    if (filename == nullptr || ext == nullptr) return filename;
    const std::string_view name = filename;
    if (zeb::file::fileNamePart(name).empty()) return filename;
    const std::size_t keep = zeb::file::extensionOffset(name).value_or(name.size());
    const std::size_t extLength = std::strlen(ext);
    const std::size_t room = std::max(name.size(), zeb::file::kPathTextSize - 1);
    if (keep + extLength > room) return filename;
    std::memmove(filename + keep, ext, extLength + 1);
    return filename;
}
