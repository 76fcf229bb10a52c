// SPDX-License-Identifier: MIT
// LinkTarget.h - which file a save replaces when its path names a symbolic link.
//
// Settings files are often kept elsewhere (dotfiles in a repository) and linked into place. A
// save must then replace the file at the end of the chain of links, in that file's own
// directory, and leave every link as it is; replacing the link itself would break it silently
// and leave the kept file stale. Only the last component of the path is followed here: links
// among the directories on the way are followed by the kernel as for any path.
//
// Following links in user space bypasses the kernel's protection of shared folders, so it is
// applied here, whatever the machine's fs.protected_symlinks says: a link that sits in a sticky
// world-writable folder (/tmp) is followed only when it belongs to the follower (the process's
// file-system user) or to the folder's owner. Anyone may put a link there; without this, another
// user could replace such a link and send a save onto a file of the victim's choosing.
#ifndef ZEB_INI_LINKTARGET_H
#define ZEB_INI_LINKTARGET_H

#include <string>
#include <string_view>

namespace zeb::ini {

// Links followed at most, as the kernel's own limit for one path: more means a loop.
inline constexpr int kMaxLinks = 40;

struct LinkTarget {
    std::string path;          // the first entry of the chain that is no link, or is missing
    bool throughLink = false;  // at least one link was followed to get there
};

// Follows `path` through symbolic links. 0 with `target` filled; INI_ERR_BAD_PATH (-100, errno
// ELOOP) for a loop or a chain longer than kMaxLinks, or a link that cannot be read;
// INI_ERR_ACCESS_DENIED
// (-95, errno EACCES, as the kernel says) for a link that the rule above does not let us
// follow. A relative link is
// taken from the directory that holds it. The target may be missing (a dangling link): a save
// creates it. An entry that cannot be examined ends the chain, and the save's own checks
// report it.
int followLinks(std::string_view path, LinkTarget &target);

}  // namespace zeb::ini

#endif
