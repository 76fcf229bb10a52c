// SPDX-License-Identifier: MIT
// paths.cpp - the program's own directory and joining a directory with a file name.
//
// Paths are byte strings handed to the system as they are: the engine does not convert file
// names between code pages, so a CP949 name is the same bytes on disk.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "rte.h"
#include "util/path_buffer.h"
#include "util/system_error.h"

extern "C" {

RTE_API int GetProjectDir(char directoryName[RTE_MAX_PATHNAME_LEN]) {
    if (directoryName == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        directoryName[0] = '\0';
        return rte::util::resultFromErrno(ec.value());
    }
    // The executable's path is absolute, so its parent is too; only the root keeps its slash.
    return rte::util::storePath(exe.parent_path().native(), directoryName);
}

RTE_API int MakePathname(const char *directoryName, const char *fileName,
                         char pathName[RTE_MAX_PATHNAME_LEN]) {
    if (pathName == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    if (directoryName == nullptr || fileName == nullptr) {
        pathName[0] = '\0';
        return RTE_ERR_INVALID_ARGUMENT;
    }
    // An empty directory means the name alone (relative to the working directory), not "/name".
    std::string joined = directoryName;
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += fileName;
    return rte::util::storePath(joined, pathName);
}

}  // extern "C"
