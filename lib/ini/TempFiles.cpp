// SPDX-License-Identifier: MIT
// TempFiles.cpp - temporary file names and their reclaim (see TempFiles.h).
#include "TempFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bitset>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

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

// What stands between the prefix and the suffix of a name of either form; empty when the name
// has not both.
std::string_view middleOf(std::string_view name) noexcept {
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix))
        return {};
    return name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
}

}  // namespace

TempName tempFileName(int n) noexcept {
    TempName name{};
    std::snprintf(name.text, sizeof name.text, "ini$$%d.TMP", n);
    return name;
}

bool randomTempFileName(TempName &name) noexcept {
    std::uint64_t bits = 0;
    // Eight bytes are served whole; a source not yet ready says EAGAIN rather than wait.
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits))
        return false;
    std::snprintf(name.text, sizeof name.text, "ini$$%016llx.TMP",
                  static_cast<unsigned long long>(bits));
    return true;
}

bool isRandomTempFileName(std::string_view name) noexcept {
    const std::string_view digits = middleOf(name);
    if (digits.size() != kRandomDigits) return false;
    for (const char d : digits)
        if (!((d >= '0' && d <= '9') || (d >= 'a' && d <= 'f'))) return false;
    return true;
}

int tempFileNumber(std::string_view name) noexcept {
    const std::string_view digits = middleOf(name);
    if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits.front() == '0'))
        return -1;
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
    // Names are gathered first and removed afterwards, not while the listing runs. Random names
    // are rare (a killed save in a folder whose thousand names were all taken).
    std::bitset<kTempNames> found;
    std::vector<std::string> random;
    const int kept = tempFileNumber(keep);
    while (const dirent *entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        const int n = tempFileNumber(name);
        if (n >= 0 && n != kept) found.set(static_cast<std::size_t>(n));
        if (isRandomTempFileName(name) && name != keep) {
            try {
                random.emplace_back(name);
            } catch (const std::bad_alloc &) {
                break;  // those gathered are reclaimed, the rest by a later save
            }
        }
    }
    for (int n = 0; n < kTempNames; ++n)
        if (found.test(static_cast<std::size_t>(n))) reclaimTempFile(dir, tempFileName(n).c_str());
    for (const std::string &name : random) reclaimTempFile(dir, name.c_str());
}

}  // namespace zeb::ini
