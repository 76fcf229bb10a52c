// SPDX-License-Identifier: MIT
// backslash_path.h - how the file family reads a path: the backslash is its only separator
// (a forward slash is an ordinary character), and its working texts hold at most 259 bytes.
#ifndef ZEB_FILE_BACKSLASH_PATH_H
#define ZEB_FILE_BACKSLASH_PATH_H

#include <cstddef>
#include <optional>
#include <string_view>

namespace zeb::file {

// Size of every working text of the family: 259 bytes and the terminator.
inline constexpr std::size_t kPathTextSize = 260;

// The text after the last backslash: the whole path when it has none, empty when it ends in one.
std::string_view fileNamePart(std::string_view path);

// Offset in `path` of the dot that starts the extension of its file name: the rightmost dot of
// the name that is not its first character. None when the name has no such dot.
std::optional<std::size_t> extensionOffset(std::string_view path);

}  // namespace zeb::file

#endif
