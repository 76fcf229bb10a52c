// ReplacingFile.cpp - crash-safe replacement of a file (see ReplacingFile.h).
#include "ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "IniStore.h"

namespace zeb::ini {

namespace {

constexpr std::size_t kBufferSize = 16384;
constexpr int kTempNames = 1000;

// Error of a failed write, flush, sync or close.
int writeError(int error) noexcept {
    switch (error) {
        case ENOMEM:
            return INI_ERR_OUT_OF_MEMORY;
        case EACCES:
        case EPERM:
            return INI_ERR_ACCESS_DENIED;
        case ENOSPC:
        case EDQUOT:
            return INI_ERR_DISK_FULL;
        default:
            return INI_ERR_IO;
    }
}

// Error of a failed rename over the target.
int renameError(int error) noexcept {
    switch (error) {
        case ENOENT:
            return INI_ERR_FILE_NOT_FOUND;
        case ENAMETOOLONG:
        case ENOTDIR:
        case EISDIR:
        case EINVAL:
        case ELOOP:
            return INI_ERR_BAD_PATH;
        case EACCES:
        case EPERM:
        case EROFS:
        case EBUSY:
            return INI_ERR_ACCESS_DENIED;
        case EMFILE:
        case ENFILE:
            return INI_ERR_TOO_MANY_FILES;
        default:
            return writeError(error);
    }
}

bool tooManyFiles(int error) noexcept {
    return error == EMFILE || error == ENFILE;
}

// The directory part of a path, with its trailing '/', or "" for the current directory.
std::string directoryOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ReplacingFile::~ReplacingFile() {
    discard();
}

void ReplacingFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

void ReplacingFile::fail(int error) {
    if (error_ == 0) error_ = error;
}

int ReplacingFile::open(const char *targetPath) {
    target_ = targetPath;
    const std::string directory = directoryOf(target_);
    // The target must be writable: an existing file must open for update (non-blocking, so a
    // FIFO cannot hang us; nothing is written to it), a missing one needs a writable directory.
    // The target is never created here: a crash right after would leave an empty file where
    // there was none.
    mode_t mode = 0666;
    bool keepMode = false;
    const int probe = ::open(target_.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe >= 0) {
        struct stat status {};
        if (::fstat(probe, &status) == 0 && S_ISREG(status.st_mode)) {
            mode = status.st_mode & 07777;
            keepMode = true;
        }
        ::close(probe);
    } else if (tooManyFiles(errno)) {
        return INI_ERR_TOO_MANY_FILES;
    } else if (errno != ENOENT || ::faccessat(AT_FDCWD, directory.empty() ? "." : directory.c_str(),
                                              W_OK | X_OK, AT_EACCESS) != 0) {
        return INI_ERR_ACCESS_DENIED;
    }

    buffer_.reserve(kBufferSize);
    for (int n = 0; n < kTempNames; ++n) {
        std::string name = directory + "ini$$" + std::to_string(n) + ".TMP";
        // O_EXCL: a name that exists, as a file or as a link, is skipped, never reused.
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temp_ = std::move(name);
            // The new version keeps the old one's permissions (a private file stays private).
            if (keepMode) ::fchmod(fd_, mode);
            return 0;
        }
        if (errno == EEXIST) continue;
        if (tooManyFiles(errno)) return INI_ERR_TOO_MANY_FILES;
        return INI_ERR_CANNOT_CREATE_TEMP;
    }
    return INI_ERR_NO_TEMP_NAME;
}

void ReplacingFile::write(std::string_view text) {
    if (error_ != 0) return;
    if (buffer_.size() + text.size() > kBufferSize) {
        flush();
        if (text.size() >= kBufferSize) {
            buffer_.assign(text);  // one large piece goes out on its own
            flush();
            return;
        }
    }
    buffer_.append(text);
}

void ReplacingFile::flush() {
    std::size_t done = 0;
    while (error_ == 0 && done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0) {
            if (errno != EINTR) fail(writeError(errno));
            continue;
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

int ReplacingFile::commit() {
    if (fd_ < 0) return error_ != 0 ? error_ : INI_ERR_IO;
    flush();
    // The data must be on disk before the rename makes it the target: otherwise a crash could
    // leave a renamed but empty file.
    if (error_ == 0 && ::fsync(fd_) != 0) fail(writeError(errno));
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && error_ == 0) fail(writeError(errno));
    if (error_ == 0 && std::rename(temp_.c_str(), target_.c_str()) != 0) fail(renameError(errno));
    if (error_ != 0) {
        discard();
        return error_;
    }
    temp_.clear();
    // The rename is durable only once the directory entry is on disk. The file is already
    // replaced, so a failure here cannot be undone and is not reported.
    const std::string directory = directoryOf(target_);
    const int dir =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}

}  // namespace zeb::ini
