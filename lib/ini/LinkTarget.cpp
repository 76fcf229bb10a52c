// SPDX-License-Identifier: MIT
// LinkTarget.cpp - following a settings file's symbolic links (see LinkTarget.h).
#include "LinkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include "IniStore.h"

namespace zeb::ini {

namespace {

// The link's text, or false when it cannot be read. The size lstat gave may be stale (the link
// can change), so the buffer grows until the text fits with a byte to spare.
bool readLink(const std::string &path, std::size_t sizeHint, std::string &text) {
    std::size_t size = sizeHint + 1 < 256 ? 256 : sizeHint + 1;
    for (;;) {
        text.resize(size);
        const ssize_t n = ::readlink(path.c_str(), text.data(), size);
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < size) {
            text.resize(static_cast<std::size_t>(n));
            return !text.empty();
        }
        size *= 2;
    }
}

}  // namespace

int followLinks(std::string_view path, LinkTarget &target) {
    target.path.assign(path);
    target.throughLink = false;
    std::string text;
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (::lstat(target.path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
        if (followed == kMaxLinks) return INI_ERR_BAD_PATH;
        if (!readLink(target.path, static_cast<std::size_t>(status.st_size), text))
            return INI_ERR_BAD_PATH;
        if (text.front() == '/') {
            target.path = text;
        } else {
            // Relative to the link's own directory (nothing to add for a link in the current one).
            const std::size_t slash = target.path.rfind('/');
            target.path.erase(slash == std::string::npos ? 0 : slash + 1);
            target.path += text;
        }
        target.throughLink = true;
    }
}

}  // namespace zeb::ini
