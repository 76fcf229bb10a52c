// SPDX-License-Identifier: MIT
// file_attributes.h - what the utility library tells about one path: file or directory, and the
// two attributes that mean something on this system (read-only and hidden). Shared by
// GetFileAttrs and GetFirstFile so both judge an entry the same way.
#ifndef RTE_UTIL_FILE_ATTRIBUTES_H
#define RTE_UTIL_FILE_ATTRIBUTES_H

#include <string_view>

namespace rte::util {

enum class EntryKind { File, Directory, Other };

struct EntryAttributes {
    EntryKind kind = EntryKind::Other;
    bool readOnly = false;
    bool hidden = false;
};

// Examines `path` (symbolic links followed). Returns 0 and fills `out`, or a negative RTE_ERR_
// code when the path cannot be examined (RTE_ERR_FILE_NOT_FOUND when it does not exist).
int examinePath(const char *path, EntryAttributes &out);

// The last component of a path, trailing slashes ignored ("/" for the root itself).
std::string_view lastComponent(std::string_view path);

}  // namespace rte::util

#endif
