// SPDX-License-Identifier: MIT
// TempFiles.cpp - temporary file names and their reclaim (see TempFiles.h).
#include "TempFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bitset>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "UniqueFd.h"

namespace zeb::ini {

namespace {

constexpr std::string_view kPrefix = "ini$$";
constexpr std::string_view kSuffix = ".TMP";

// True when `name` in `dir` is, at this instant, the file `held` (and not a link to it).
bool namesFile(int dir, const char *name, const struct stat &held) noexcept {
    struct stat now {};
    return ::fstatat(dir, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == held.st_dev &&
           now.st_ino == held.st_ino;
}

}  // namespace

TempName tempFileName(int n) noexcept {
    TempName name{};
    std::snprintf(name.text, sizeof name.text, "ini$$%d.TMP", n);
    return name;
}

int tempFileNumber(std::string_view name) noexcept {
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix))
        return -1;
    const std::string_view digits =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    if (digits.size() > 3 || (digits.size() > 1 && digits.front() == '0')) return -1;
    int n = 0;
    for (const char d : digits) {
        if (d < '0' || d > '9') return -1;
        n = n * 10 + (d - '0');
    }
    return n;
}

bool claimTempFile(int dir, const char *name, int fd) noexcept {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A reclaim holds it: it saw the name before we could lock, and may remove it.
        if (errno == EWOULDBLOCK) return false;
        // No locks on this file system: nobody can reclaim there, and O_EXCL made it ours.
        return true;
    }
    struct stat held {};
    return ::fstat(fd, &held) == 0 && namesFile(dir, name, held);
}

bool reclaimTempFile(int dir, const char *name) noexcept {
    // O_NOFOLLOW: a link of that name is never followed, so never removed either; O_NONBLOCK:
    // a FIFO of that name cannot hang us. A file only its owner may write is opened for writing.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    UniqueFd fd(::openat(dir, name, O_RDONLY | kFlags));
    if (!fd && errno == EACCES) fd.reset(::openat(dir, name, O_WRONLY | kFlags));
    if (!fd) return false;
    struct stat held {};
    if (::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) || held.st_nlink != 1 ||
        held.st_uid != ::geteuid())
        return false;
    // A live save holds its lock until its name is gone; holding it ourselves now, nobody but
    // us can remove or replace the name before the unlink below.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return false;
    if (!namesFile(dir, name, held)) return false;  // renamed away, or reclaimed and reused
    return ::unlinkat(dir, name, 0) == 0;
}

void reclaimStaleTempFiles(int dir, std::string_view keep) noexcept {
    UniqueFd listing(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing) return;
    const std::unique_ptr<DIR, int (*)(DIR *)> entries(::fdopendir(listing.get()), ::closedir);
    if (!entries) return;
    listing.release();  // the stream owns it now
    // Names are gathered first and removed afterwards, not while the listing runs.
    std::bitset<kTempNames> found;
    const int kept = tempFileNumber(keep);
    while (const dirent *entry = ::readdir(entries.get())) {
        const int n = tempFileNumber(entry->d_name);
        if (n >= 0 && n != kept) found.set(static_cast<std::size_t>(n));
    }
    for (int n = 0; n < kTempNames; ++n)
        if (found.test(static_cast<std::size_t>(n))) reclaimTempFile(dir, tempFileName(n).c_str());
}

}  // namespace zeb::ini
