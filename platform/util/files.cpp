// SPDX-License-Identifier: MIT
// files.cpp - kinds and attributes of paths, and creating, renaming and deleting entries.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "rte.h"
#include "util/file_attributes.h"
#include "util/system_error.h"

namespace {

void store(int *out, int value) {
    if (out != nullptr) *out = value;
}

}  // namespace

extern "C" {

RTE_API int GetFileAttrs(const char *path, int *readOnly, int *system, int *hidden, int *archive) {
    if (path == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    rte::util::EntryAttributes attrs;
    if (const int result = rte::util::examinePath(path, attrs); result != RTE_SUCCESS)
        return result;
    store(readOnly, attrs.readOnly ? 1 : 0);
    store(system, 0);  // no such attribute here
    store(hidden, attrs.hidden ? 1 : 0);
    store(archive, 0);  // no such attribute here
    switch (attrs.kind) {
        case rte::util::EntryKind::File:
            return 0;
        case rte::util::EntryKind::Directory:
            return 1;
        case rte::util::EntryKind::Other:
            break;
    }
    // A device, pipe or socket is neither a file nor a directory.
    return RTE_ERR_TYPE_MISMATCH;
}

RTE_API int MakeDir(const char *directoryName) {
    if (directoryName == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    // The process umask trims the permissions, as for any directory the user creates.
    return mkdir(directoryName, 0777) == 0 ? RTE_SUCCESS : rte::util::lastSystemError();
}

// Renaming never replaces an entry that already has the new name: callers that mean to replace
// one delete it first, and one that did not mean to loses nothing.
RTE_API int RenameFile(const char *existingFileName, const char *newFileName) {
    if (existingFileName == nullptr || newFileName == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    if (renameat2(AT_FDCWD, existingFileName, AT_FDCWD, newFileName, RENAME_NOREPLACE) == 0)
        return RTE_SUCCESS;
    if (errno != EINVAL && errno != ENOSYS) return rte::util::lastSystemError();
    // A file system without the no-replace flag: check, then rename (a small window remains).
    struct stat st {};
    if (lstat(newFileName, &st) == 0) return rte::util::resultFromErrno(EEXIST);
    return rename(existingFileName, newFileName) == 0 ? RTE_SUCCESS : rte::util::lastSystemError();
}

// Deletes a file; a directory is not a file and stays.
RTE_API int RTE_DeleteFile(const char *fileName) {
    if (fileName == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    return unlink(fileName) == 0 ? RTE_SUCCESS : rte::util::lastSystemError();
}

}  // extern "C"
