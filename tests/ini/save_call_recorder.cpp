// SPDX-License-Identifier: MIT
// save_call_recorder.cpp - a preloaded library that records, in call order, the calls by which a
// process makes a file durable: writes, fsync and fdatasync, renames and links, each with the
// identity (device:inode) of the file it touched, so that a test can judge the order whatever
// descriptors and names the writer used. Built without sanitizers and loaded with LD_PRELOAD.
//
// ZEB_CALL_LOG names the record file (lines of tab-separated fields). With ZEB_REFUSE_O_TMPFILE
// set, an open with O_TMPFILE fails with EOPNOTSUPP, as on a file system that lacks it.
//
// The record is written with raw system calls, so that recording never passes through the calls
// it records.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The record file is opened once, on first use, by a raw openat system call so that the interposed
// openat neither runs nor records it. The descriptor is -1 when ZEB_CALL_LOG is unset or the open
// fails, and then every record call does nothing. O_APPEND puts each line at the end of the file,
// and O_CLOEXEC keeps the descriptor from passing into an executed program.
int logFd() {
    static const int fd = [] {
        const char *path = std::getenv("ZEB_CALL_LOG");
        if (path == nullptr) return -1;
        return static_cast<int>(
            syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    }();
    return fd;
}

// Appends one line made by printf-style formatting; errno is left as it was.
__attribute__((format(printf, 1, 2))) void record(const char *format, ...) {
    const int fd = logFd();
    if (fd < 0) return;
    // errno is saved because the formatting and the write may change it, and the caller of the
    // interposed call reads errno after it returns.
    const int saved = errno;
    char line[4096 + 256];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the full length even when it truncates. With a buffer of 4352 bytes the
    // size given is 4351, so at most 4350 characters are written and one byte is always left for
    // the newline.
    const int n = std::vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    if (n > 0) {
        // If the text was cut, the length becomes the 4350 characters actually written. The
        // newline then goes at index 4350 and 4351 bytes are written.
        std::size_t length = static_cast<std::size_t>(n) < sizeof line - 1 ? n : sizeof line - 2;
        line[length++] = '\n';
        syscall(SYS_write, fd, line, length);
    }
    errno = saved;
}

// A fixed buffer returned by value, so the wrappers format an identity without allocating. It
// holds "?" when the file cannot be looked up.
struct FileId {
    char text[64];
};

// Formats device and inode as "dev:ino", for example "2049:131075". A test can then match one file
// across different descriptors and names.
FileId idOf(const struct stat &st) {
    FileId id{};
    std::snprintf(id.text, sizeof id.text, "%llu:%llu", static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    return id;
}

FileId idOfDescriptor(int fd) {
    struct stat st {};
    if (syscall(SYS_fstat, fd, &st) != 0) return FileId{"?"};
    return idOf(st);
}

// AT_SYMLINK_NOFOLLOW gives the identity of the entry itself, so a symbolic link is reported as
// the link and not as its target.
FileId idOfPath(int dirFd, const char *path) {
    struct stat st {};
    if (syscall(SYS_newfstatat, dirFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0) return FileId{"?"};
    return idOf(st);
}

// The absolute form of `path` taken relative to `dirFd` (the text as given when that fails).
struct Path {
    char text[4096];
};

// A relative path is prefixed with the working directory, or with the directory descriptor's path
// read from /proc/self/fd. The result is not normalised. When the base cannot be found it stays
// empty, and the result is the path behind a single slash.
Path absolute(int dirFd, const char *path) {
    Path out{};
    if (path[0] == '/') {
        std::snprintf(out.text, sizeof out.text, "%s", path);
        return out;
    }
    char base[4096] = "";
    if (dirFd == AT_FDCWD) {
        if (syscall(SYS_getcwd, base, sizeof base) < 0) base[0] = '\0';
    } else {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirFd);
        const long n = syscall(SYS_readlink, link, base, sizeof base - 1);
        // readlink does not end the text with a NUL, and it returns -1 on failure; either way the
        // string is ended here.
        base[n > 0 ? n : 0] = '\0';
    }
    std::snprintf(out.text, sizeof out.text, "%s/%s", base, path);
    return out;
}

// RTLD_NEXT finds the next definition after this library, normally the C library's. A wrapper
// therefore forwards to it instead of calling itself.
template <typename F>
F real(const char *name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool refusesTmpfile(int flags) {
    // Matches only when every bit of __O_TMPFILE is set. The variable is read on each call, so one
    // process can run with it and another without.
    return (flags & __O_TMPFILE) == __O_TMPFILE && std::getenv("ZEB_REFUSE_O_TMPFILE") != nullptr;
}

// The variadic mode argument exists only with O_CREAT or O_TMPFILE. Reading it otherwise would
// read an argument that was never passed.
bool takesMode(int flags) {
    return (flags & O_CREAT) != 0 || (flags & __O_TMPFILE) == __O_TMPFILE;
}

// Only successful opens are recorded, as descriptor, file identity, flags in hex and absolute
// path. errno is restored here because idOfDescriptor and absolute run before record can save it.
int recordOpen(int fd, int dirFd, const char *path, int flags) {
    if (fd >= 0) {
        const int saved = errno;
        record("open\t%d\t%s\t%#x\t%s", fd, idOfDescriptor(fd).text, static_cast<unsigned>(flags),
               absolute(dirFd, path).text);
        errno = saved;
    }
    return fd;
}

// Every open goes to the real openat (open, open64 and openat64 are the same call here).
int openAt(int dirFd, const char *path, int flags, mode_t mode) {
    // The refusal comes before the real call, so nothing is opened and nothing is recorded.
    if (refusesTmpfile(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using OpenAt = int (*)(int, const char *, int, ...);
    static const auto call = real<OpenAt>("openat");
    return recordOpen(call(dirFd, path, flags, mode), dirFd, path, flags);
}

mode_t modeArgument(int flags, va_list args) {
    return takesMode(flags) ? static_cast<mode_t>(va_arg(args, unsigned)) : 0;
}

using WriteFn = ssize_t (*)(int, const void *, size_t);
using PwriteFn = ssize_t (*)(int, const void *, size_t, off_t);
using WritevFn = ssize_t (*)(int, const struct iovec *, int);
using PwritevFn = ssize_t (*)(int, const struct iovec *, int, off_t);
using SyncFn = int (*)(int);
using RenameFn = int (*)(const char *, const char *);
using RenameAtFn = int (*)(int, const char *, int, const char *);
using RenameAt2Fn = int (*)(int, const char *, int, const char *, unsigned);
using LinkAtFn = int (*)(int, const char *, int, const char *, int);
using CloseFn = int (*)(int);

// Failed and zero-byte writes are skipped. The count logged is what the call actually wrote, which
// can be less than was asked.
ssize_t recordWrite(int fd, ssize_t n) {
    if (n > 0) record("write\t%d\t%s\t%zd", fd, idOfDescriptor(fd).text, n);
    return n;
}

// Only a successful sync is recorded.
int recordSync(const char *call, int fd, int result) {
    if (result == 0) record("%s\t%d\t%s", call, fd, idOfDescriptor(fd).text);
    return result;
}

// The source identity is taken before the call because afterwards the old name no longer refers to
// the file. Only a successful rename is recorded, as identity, old name and new name.
int renameVia(int oldDir, const char *oldPath, int newDir, const char *newPath, const auto &call) {
    const FileId source = idOfPath(oldDir, oldPath);
    const int result = call();
    if (result == 0) {
        record("rename\t%s\t%s\t%s", source.text, absolute(oldDir, oldPath).text,
               absolute(newDir, newPath).text);
    }
    return result;
}

}  // namespace

extern "C" {

int open(const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openAt(AT_FDCWD, path, flags, mode);
}

int open64(const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openAt(AT_FDCWD, path, flags, mode);
}

int openat(int dirFd, const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openAt(dirFd, path, flags, mode);
}

int openat64(int dirFd, const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openAt(dirFd, path, flags, mode);
}

// The checked forms that _FORTIFY_SOURCE calls when no mode is passed.
int __open_2(const char *path, int flags) {
    return openAt(AT_FDCWD, path, flags, 0);
}
int __open64_2(const char *path, int flags) {
    return openAt(AT_FDCWD, path, flags, 0);
}
int __openat_2(int dirFd, const char *path, int flags) {
    return openAt(dirFd, path, flags, 0);
}
int __openat64_2(int dirFd, const char *path, int flags) {
    return openAt(dirFd, path, flags, 0);
}

ssize_t write(int fd, const void *data, size_t size) {
    static const auto call = real<WriteFn>("write");
    return recordWrite(fd, call(fd, data, size));
}

ssize_t pwrite(int fd, const void *data, size_t size, off_t offset) {
    static const auto call = real<PwriteFn>("pwrite");
    return recordWrite(fd, call(fd, data, size, offset));
}

ssize_t pwrite64(int fd, const void *data, size_t size, off_t offset) {
    static const auto call = real<PwriteFn>("pwrite64");
    return recordWrite(fd, call(fd, data, size, offset));
}

ssize_t writev(int fd, const struct iovec *pieces, int count) {
    static const auto call = real<WritevFn>("writev");
    return recordWrite(fd, call(fd, pieces, count));
}

ssize_t pwritev(int fd, const struct iovec *pieces, int count, off_t offset) {
    static const auto call = real<PwritevFn>("pwritev");
    return recordWrite(fd, call(fd, pieces, count, offset));
}

int fsync(int fd) {
    static const auto call = real<SyncFn>("fsync");
    return recordSync("fsync", fd, call(fd));
}

int fdatasync(int fd) {
    static const auto call = real<SyncFn>("fdatasync");
    return recordSync("fdatasync", fd, call(fd));
}

// The line is written before the real close, while the descriptor still names the file. The log's
// own descriptor is skipped, and a close that then fails is still recorded.
int close(int fd) {
    static const auto call = real<CloseFn>("close");
    if (fd != logFd()) record("close\t%d\t%s", fd, idOfDescriptor(fd).text);
    return call(fd);
}

int rename(const char *oldPath, const char *newPath) {
    static const auto call = real<RenameFn>("rename");
    return renameVia(AT_FDCWD, oldPath, AT_FDCWD, newPath, [&] { return call(oldPath, newPath); });
}

int renameat(int oldDir, const char *oldPath, int newDir, const char *newPath) {
    static const auto call = real<RenameAtFn>("renameat");
    return renameVia(oldDir, oldPath, newDir, newPath,
                     [&] { return call(oldDir, oldPath, newDir, newPath); });
}

// The flags are forwarded but not recorded.
int renameat2(int oldDir, const char *oldPath, int newDir, const char *newPath, unsigned flags) {
    static const auto call = real<RenameAt2Fn>("renameat2");
    return renameVia(oldDir, oldPath, newDir, newPath,
                     [&] { return call(oldDir, oldPath, newDir, newPath, flags); });
}

// The identity is read from the new name after a successful link, so the source can be given in
// any form openat-style calls accept. Only the new name is logged.
int linkat(int oldDir, const char *oldPath, int newDir, const char *newPath, int flags) {
    static const auto call = real<LinkAtFn>("linkat");
    const int result = call(oldDir, oldPath, newDir, newPath, flags);
    if (result == 0) {
        record("link\t%s\t%s", idOfPath(newDir, newPath).text, absolute(newDir, newPath).text);
    }
    return result;
}

}  // extern "C"
