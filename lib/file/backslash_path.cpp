// SPDX-License-Identifier: MIT
// backslash_path.cpp - the file name and extension of a backslash-separated path.
//
// CP949 needs no care here: its second bytes are never a backslash or a dot.
#include "backslash_path.h"

namespace zeb::file {

std::string_view fileNamePart(std::string_view path) {
    const auto slash = path.rfind('\\');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<std::size_t> extensionOffset(std::string_view path) {
    const std::string_view name = fileNamePart(path);
    const auto dot = name.rfind('.');
    // A dot in the first position starts a name (.profile), not an extension.
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    return path.size() - name.size() + dot;
}

}  // namespace zeb::file
