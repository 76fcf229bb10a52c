// SPDX-License-Identifier: MIT
// embedded_files.h - files carried inside the program (panel files, pictures), registered before
// main runs and found by file name.
#ifndef RTE_CORE_EMBEDDED_FILES_H
#define RTE_CORE_EMBEDDED_FILES_H

#include <optional>
#include <span>
#include <string_view>

namespace rte {

// The bytes registered under the base name of `fileName` (any directory part ignored, letters
// compared without case), or nothing.
std::optional<std::span<const unsigned char>> findEmbeddedFile(std::string_view fileName);

}  // namespace rte

#endif
