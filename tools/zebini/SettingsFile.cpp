// SPDX-License-Identifier: MIT
// SettingsFile.cpp - reading and writing one settings file for zebini (see SettingsFile.h).
#include "SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "IniLines.h"

namespace zebini {

namespace {

// Why the store could not open the file: the system's word for it, or that it is no file.
std::string unreadableReason(const char *path) {
    struct stat status {};
    if (::stat(path, &status) != 0) return std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    const int fd = zeb::ini::openSettingsFile(path);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return "it cannot be opened";
}

}  // namespace

int fail(int status, std::string_view message) {
    std::fprintf(stderr, "zebini: %.*s\n", static_cast<int>(message.size()), message.data());
    return status;
}

std::string describeStoreError(int code) {
    switch (code) {
        case INI_ERR_OUT_OF_MEMORY:
            return "out of memory";
        case INI_ERR_TOO_MANY_FILES:
            return "too many open files";
        case INI_ERR_FILE_NOT_FOUND:
            return "the file vanished while it was being replaced";
        case INI_ERR_ACCESS_DENIED:
            return "not allowed to write it (or a link leads to something that is not a "
                   "regular file)";
        case INI_ERR_DISK_FULL:
            return "no space left on the device";
        case INI_ERR_BAD_PATH:
            return "bad path name, or too many levels of symbolic links";
        case INI_ERR_READ:
            return "read error";
        case INI_ERR_NO_TEMP_NAME:
            return "no free temporary file name beside it";
        case INI_ERR_CANNOT_CREATE_TEMP:
            return "cannot create a temporary file beside it";
        default:
            return "input/output error";
    }
}

SettingsFile::SettingsFile(std::string path, Order order)
    : path_(std::move(path)), store_(Ini_New(order == Order::Sorted ? 1 : 0)) {
    if (store_ == nullptr) {
        problem_ = describeStoreError(INI_ERR_OUT_OF_MEMORY);
        return;
    }
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0 && errno == ENOENT) {
        // Missing, or a dangling link: an empty file, which a save creates.
        state_ = State::Missing;
        return;
    }
    const int read = Ini_ReadFromFile(store_, path_.c_str());
    if (read == 0) {
        state_ = State::Read;
    } else if (read == INI_ERR_CANNOT_OPEN) {
        problem_ = unreadableReason(path_.c_str());
    } else {
        problem_ = describeStoreError(read);
    }
}

SettingsFile::~SettingsFile() {
    Ini_Dispose(store_);
}

std::optional<std::string> SettingsFile::save() {
    // A failed write leaves its cause in errno: the system's word says more than the code.
    errno = 0;
    const int written = Ini_WriteToFile(store_, path_.c_str());
    if (written == 0) return std::nullopt;
    if (errno != 0) return std::strerror(errno);
    return describeStoreError(written);
}

int SettingsFile::failRead() const {
    return fail(kFileError, "cannot read " + path_ + ": " + problem_);
}

}  // namespace zebini
