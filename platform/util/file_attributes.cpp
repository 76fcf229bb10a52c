// SPDX-License-Identifier: MIT
// file_attributes.cpp - examining one path for GetFileAttrs and GetFirstFile.
#include "util/file_attributes.h"

#include <sys/stat.h>
#include <unistd.h>

#include "rte.h"
#include "util/system_error.h"

namespace rte::util {

std::string_view lastComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    if (path == "/") return path;
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

int examinePath(const char *path, EntryAttributes &out) {
    struct stat st {};
    if (stat(path, &st) != 0) return lastSystemError();
    out.kind = S_ISREG(st.st_mode)   ? EntryKind::File
               : S_ISDIR(st.st_mode) ? EntryKind::Directory
                                     : EntryKind::Other;
    // access() answers for the calling user; the mode bits catch what it lets the superuser do
    // anyway (a file nobody may write is read-only for everyone).
    out.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path, W_OK) != 0;
    // A leading dot hides a name from listings here. "." and ".." are positions, not names.
    const std::string_view name = lastComponent(path);
    out.hidden = name.size() > 0 && name.front() == '.' && name != "." && name != "..";
    return RTE_SUCCESS;
}

}  // namespace rte::util
