// SPDX-License-Identifier: MIT
// ReplacingFile.cpp - crash-safe replacement of a file (see ReplacingFile.h).
//
// The system calls of one save, in order (N is the temporary file's number, dir the directory
// of the target, which is the file at the end of the path's links):
//   lstat and readlink of each link on the way to the target (LinkTarget.cpp)
//   stat(target), and only for a regular file open(O_RDWR|O_NONBLOCK), fstat, close
//   open(dir, O_RDONLY|O_DIRECTORY)                  the handle for everything below
//   reclaim of leftovers: listing of dir, then for each leftover openat, fstat, flock, fstatat,
//     unlinkat (TempFiles.cpp)
//   unnamed: openat(dir, ".", O_TMPFILE|O_WRONLY), flock(LOCK_EX), [fchown, fchmod]
//   named:   openat(dir, "ini$$N.TMP", O_WRONLY|O_CREAT|O_EXCL|O_NOFOLLOW), flock, fstatat,
//            [fchown, fchmod]
//   write ..., fsync(temp)
//   unnamed: linkat("/proc/self/fd/T" -> dir, "ini$$N.TMP", AT_SYMLINK_FOLLOW)
//   renameat(dir, "ini$$N.TMP", dir, target), close(temp), fsync(dir), close(dir)
#include "ReplacingFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "LinkTarget.h"

namespace zeb::ini {

namespace {

constexpr std::size_t kBufferSize = 16384;
constexpr int kFallBack = 1;  // openUnnamed: this directory needs a named temporary file

// Error of a failed write, flush, sync, link or close.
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

int createError(int error) noexcept {
    return tooManyFiles(error) ? INI_ERR_TOO_MANY_FILES : INI_ERR_CANNOT_CREATE_TEMP;
}

// What the new version of an existing file takes over from the old one.
struct Kept {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

// The target must be writable. An existing regular file must open for update (non-blocking and
// nothing is written to it); it also gives the permissions and owner the new version keeps.
// Anything else is never opened, as opening a device can do things of its own, and never replaced:
// a FIFO, device or socket stands where it is for a reason (a path such as /dev/null, or a pipe
// some other program reads), whether the path names it or a link leads to it, and a folder would
// lose its contents. Only a missing target is created, which needs a writable directory; it is
// never created here: a crash right after would leave an empty file where there was none.
int checkTarget(const LinkTarget &link, const std::string &directory, std::optional<Kept> &kept) {
    const char *target = link.path.c_str();
    struct stat status {};
    const bool exists = ::stat(target, &status) == 0;
    if (!exists && errno != ENOENT) return INI_ERR_ACCESS_DENIED;
    if (exists && S_ISREG(status.st_mode)) {
        const UniqueFd probe(::open(target, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!probe) return tooManyFiles(errno) ? INI_ERR_TOO_MANY_FILES : INI_ERR_ACCESS_DENIED;
        if (::fstat(probe.get(), &status) == 0 && S_ISREG(status.st_mode))
            kept = Kept{status.st_mode & 07777, status.st_uid, status.st_gid};
        return 0;
    }
    if (exists) {
        // No call failed: the cause is the folder that stands in the way, or the kind of file.
        errno = S_ISDIR(status.st_mode) && !link.throughLink ? EISDIR : EPERM;
        return INI_ERR_ACCESS_DENIED;
    }
    if (::faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return INI_ERR_ACCESS_DENIED;
    return 0;
}

// The directory of the temporary file and the target. Read access lets it be listed and
// synced; a directory that may only be searched and written is held by a bare handle.
int openDirectory(const std::string &directory) noexcept {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// "/proc/self/fd/T" for the descriptor T.
struct ProcPath {
    char text[40];
};
ProcPath procPath(int fd) noexcept {
    ProcPath path{};
    std::snprintf(path.text, sizeof path.text, "/proc/self/fd/%d", fd);
    return path;
}

// An unnamed file gets its name by linkat through /proc (linkat of the descriptor itself,
// AT_EMPTY_PATH, needs a privilege): true when /proc is there to lead to `fd`.
bool linkableThroughProc(int fd) noexcept {
    struct stat viaProc {
    }, held{};
    return ::stat(procPath(fd).text, &viaProc) == 0 && ::fstat(fd, &held) == 0 &&
           viaProc.st_dev == held.st_dev && viaProc.st_ino == held.st_ino;
}

// Random names drawn when every numbered one is taken, before the save gives up: a taken one
// means someone stands on that very name, which chance alone does not explain.
constexpr int kRandomDraws = 8;

// Gives the temporary file the first free name, through `take`, which returns 0 when the name
// is now the save's, EEXIST when it is taken, EAGAIN when it was just lost to a reclaim, or the
// error that ends the search. A taken name first gets one chance to be a leftover. When all
// numbered names are taken, random ones are tried (TempFiles.h). Returns 0 with `taken` set,
// the error, or EEXIST when no name could be had.
template <class Take>
int takeFreeName(int dir, TempName &taken, Take take) {
    for (int n = 0; n < kTempNames; ++n) {
        const TempName name = tempFileName(n);
        int result = take(name.c_str());
        if (result == EEXIST && reclaimTempFile(dir, name.c_str())) result = take(name.c_str());
        if (result == 0) {
            taken = name;
            return 0;
        }
        if (result != EEXIST && result != EAGAIN) return result;
    }
    for (int draw = 0; draw < kRandomDraws; ++draw) {
        TempName name{};
        if (!randomTempFileName(name)) break;
        const int result = take(name.c_str());
        if (result == 0) {
            taken = name;
            return 0;
        }
        if (result != EEXIST && result != EAGAIN) return result;
    }
    return EEXIST;
}

}  // namespace

ReplacingFile::~ReplacingFile() {
    discard();
}

void ReplacingFile::discard() {
    // The name goes before the descriptor, and with it the lock that guards the name.
    if (hasName_) ::unlinkat(dir_.get(), tempName_.c_str(), 0);
    hasName_ = false;
    fd_.reset();
    dir_.reset();
}

void ReplacingFile::fail(int error, int cause) {
    if (error_ != 0) return;
    error_ = error;
    cause_ = cause;
}

int ReplacingFile::failOpen(int error, int cause) {
    cause_ = cause;
    return error;
}

int ReplacingFile::open(const char *targetPath, TempKind kind) {
    // A symbolic link stays: the file it leads to is replaced, in its own directory, with its
    // own permissions.
    LinkTarget link;
    if (const int followed = followLinks(targetPath, link); followed != 0)
        return failOpen(followed, errno);
    const std::string &target = link.path;
    const std::size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    targetName_ = slash == std::string::npos ? target : target.substr(slash + 1);
    std::optional<Kept> kept;
    if (const int checked = checkTarget(link, directory, kept); checked != 0)
        return failOpen(checked, errno);

    dir_.reset(openDirectory(directory));
    if (!dir_) return failOpen(createError(errno), errno);
    reclaimStaleTempFiles(dir_.get(), targetName_);
    buffer_.reserve(kBufferSize);

    // Created with the old file's permissions already, so that a private file is never
    // readable by others through its temporary file, and set once more past the umask.
    const mode_t mode = kept ? kept->mode : 0666;
    int opened = kind == TempKind::Unnamed ? openUnnamed(mode) : kFallBack;
    if (opened == kFallBack) opened = openNamed(mode);
    if (opened != 0) return opened;
    if (kept) {
        // The file stays its owner's: root changing a user's file must not leave it root's,
        // unreadable to the user. Only a privileged caller may give a file away, and a user
        // only to a group of theirs; otherwise the new version is the caller's, as any file
        // they write. The owner comes first, as changing it may clear set-ID bits.
        const bool keptOwner = ::fchown(fd_.get(), kept->owner, kept->group) == 0 ||
                               ::fchown(fd_.get(), static_cast<uid_t>(-1), kept->group) == 0;
        static_cast<void>(keptOwner);  // not kept is no failure: see above
        ::fchmod(fd_.get(), kept->mode);
    }
    return 0;
}

int ReplacingFile::openUnnamed(mode_t mode) {
    UniqueFd fd(::openat(dir_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!fd) {
        // No unnamed files here: a kernel without them says ENOENT or EISDIR, a file system
        // without them EOPNOTSUPP.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == ENOENT || errno == EINVAL)
            return kFallBack;
        return failOpen(createError(errno), errno);
    }
    if (!linkableThroughProc(fd.get())) return kFallBack;
    // Held before it has a name, so that no reclaim can ever take it for a leftover. Where the
    // file system has no locks this fails, and no reclaim can lock it either.
    ::flock(fd.get(), LOCK_EX | LOCK_NB);
    fd_ = std::move(fd);
    openedUnnamed_ = true;
    return 0;
}

int ReplacingFile::openNamed(mode_t mode) {
    const int dir = dir_.get();
    const int error = takeFreeName(dir, tempName_, [&](const char *name) {
        // O_EXCL: a name that exists, as a file or as a link, is skipped, never reused.
        UniqueFd fd(
            ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!fd) return errno;
        if (!claimTempFile(dir, name, fd.get())) return EAGAIN;
        fd_ = std::move(fd);
        return 0;
    });
    if (error == EEXIST) return failOpen(INI_ERR_NO_TEMP_NAME, EEXIST);
    if (error != 0) return failOpen(createError(error), error);
    hasName_ = true;
    return 0;
}

void ReplacingFile::linkUnnamed() {
    const ProcPath source = procPath(fd_.get());
    const int dir = dir_.get();
    const int error = takeFreeName(dir, tempName_, [&](const char *name) {
        return ::linkat(AT_FDCWD, source.text, dir, name, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    });
    if (error == EEXIST) {
        fail(INI_ERR_NO_TEMP_NAME, EEXIST);
    } else if (error != 0) {
        fail(writeError(error), error);
    } else {
        hasName_ = true;
    }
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
        const ssize_t n = ::write(fd_.get(), buffer_.data() + done, buffer_.size() - done);
        if (n < 0) {
            if (errno != EINTR) fail(writeError(errno));
            continue;
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

int ReplacingFile::commit() {
    if (!fd_) return error_ != 0 ? error_ : failOpen(INI_ERR_IO, EBADF);
    flush();
    // The data must be on disk before a name makes it visible and the rename makes it the
    // target: otherwise a crash could leave a renamed but empty file.
    if (error_ == 0 && ::fsync(fd_.get()) != 0) fail(writeError(errno));
    if (error_ == 0 && openedUnnamed_) linkUnnamed();
    if (error_ == 0 &&
        ::renameat(dir_.get(), tempName_.c_str(), dir_.get(), targetName_.c_str()) != 0)
        fail(renameError(errno));
    if (error_ != 0) {
        discard();
        return error_;
    }
    hasName_ = false;
    // Closed only now, so that the lock held a reclaim off the name until the name was gone.
    // The data was synced, so closing has nothing left to report.
    fd_.reset();
    // The rename is durable only once the directory entry is on disk. The file is already
    // replaced, so a failure here cannot be undone and is not reported.
    ::fsync(dir_.get());
    dir_.reset();
    return 0;
}

}  // namespace zeb::ini
