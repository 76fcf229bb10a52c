// SPDX-License-Identifier: MIT
// LinkTarget.cpp - following a settings file's symbolic links (see LinkTarget.h).
#include "LinkTarget.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

// The folder that holds the entry `path` names.
std::string folderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Whether the kernel's link protection would let this process follow the link at `path`, owned
// by `owner` (LinkTarget.h). A folder that cannot be examined counts as shared.
bool mayFollow(const std::string &path, uid_t owner) {
    // setfsuid with an invalid id changes nothing and answers the current one.
    const auto follower = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
    if (owner == follower) return true;
    struct stat folder {};
    if (::stat(folderOf(path).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || folder.st_uid == owner;
}

}  // namespace

int followLinks(std::string_view path, LinkTarget &target) {
    target.path.assign(path);
    target.throughLink = false;
    std::string text;
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (::lstat(target.path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
        if (!mayFollow(target.path, status.st_uid)) {
            errno = EACCES;
            return INI_ERR_ACCESS_DENIED;
        }
        if (followed == kMaxLinks ||
            !readLink(target.path, static_cast<std::size_t>(status.st_size), text)) {
            errno = ELOOP;
            return INI_ERR_BAD_PATH;
        }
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
