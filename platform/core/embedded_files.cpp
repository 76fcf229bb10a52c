// SPDX-License-Identifier: MIT
// embedded_files.cpp - RTE_RegisterEmbeddedFile and the lookup behind LoadPanel.
//
// Registration runs from static initialisers of the program, before main and before any toolkit
// exists, so this file uses nothing but the standard library.
#include "core/embedded_files.h"

#include <map>
#include <string>

#include "rte.h"

namespace rte {
namespace {

// Key: the base name, ASCII letters folded to lower case (CP949 bytes above 0x7F stay as they
// are, so a Korean file name is matched exactly).
std::string keyOf(std::string_view fileName) {
    const auto slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    std::string key(fileName);
    for (char &c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::map<std::string, std::span<const unsigned char>> &files() {
    static std::map<std::string, std::span<const unsigned char>> registered;
    return registered;
}

}  // namespace

std::optional<std::span<const unsigned char>> findEmbeddedFile(std::string_view fileName) {
    auto it = files().find(keyOf(fileName));
    if (it == files().end()) return std::nullopt;
    return it->second;
}

}  // namespace rte

extern "C" RTE_API int RTE_RegisterEmbeddedFile(const char *fileName, const void *data,
                                                size_t size) {
    if (fileName == nullptr || *fileName == '\0' || (data == nullptr && size > 0))
        return RTE_ERR_INVALID_ARGUMENT;
    const std::string key = rte::keyOf(fileName);
    if (key.empty()) return RTE_ERR_INVALID_ARGUMENT;
    // A later registration of the same name replaces the earlier one.
    rte::files()[key] = {static_cast<const unsigned char *>(data), size};
    return RTE_SUCCESS;
}
