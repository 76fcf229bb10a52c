// SPDX-License-Identifier: MIT
// TempFiles.h - the names a save gives its temporary file, and how a save keeps its own name
// while it removes the ones that killed saves left behind.
//
// While a save's temporary file has a name, it is "ini$$N.TMP" (N from 0 to 999, in decimal without
// leading zeros) in the target's directory, and the save holds an exclusive flock on it until the
// name is gone. When all thousand are taken (in a shared folder another user can take them all, and
// a save there must not fail for it), the name is "ini$$" and 16 lower-case hexadecimal digits from
// the system's random source, then ".TMP": nobody can guess it in advance to stand in its place,
// and a taken one is simply drawn again. A name of either form that nobody holds is the leftover of
// a save that was killed, and any later save removes it. Both sides look, while they hold the lock,
// whether the name still leads to the locked file: a save that lost a race with a reclaim never
// writes into a file that is about to vanish, and a reclaim never removes a name that changed
// hands. A reclaim removes only what it can lock: where the file system has no locks it removes
// nothing, and saves there go on as before.
#ifndef ZEB_INI_TEMPFILES_H
#define ZEB_INI_TEMPFILES_H

#include <cstddef>
#include <string_view>

namespace zeb::ini {

inline constexpr int kTempNames = 1000;
inline constexpr std::size_t kRandomDigits = 16;

// "ini$$N.TMP", for N from 0 to kTempNames - 1, or a random name.
struct TempName {
    char text[32];
    const char *c_str() const noexcept { return text; }
};
TempName tempFileName(int n) noexcept;

// A random name into `name`; false when the system's random source gives nothing.
bool randomTempFileName(TempName &name) noexcept;

// N when `name` is "ini$$N.TMP" exactly as tempFileName writes it, otherwise -1.
int tempFileNumber(std::string_view name) noexcept;

// True when `name` has the form of a random name.
bool isRandomTempFileName(std::string_view name) noexcept;

// Called right after `fd` was created as `name` in the directory `dir` (exclusively): true when
// the save now holds the name, false when a reclaim took it first (the caller then closes `fd`
// and leaves the name alone).
bool claimTempFile(int dir, const char *name, int fd) noexcept;

// Removes `name` from `dir` when it is a leftover: a regular file of this user, with no other
// link, that no live save holds. True when it was removed.
bool reclaimTempFile(int dir, const char *name) noexcept;

// Removes every leftover in `dir` but the one called `keep` (the target's own name, should it
// follow the pattern). A directory that cannot be listed is left alone: its names are then
// reclaimed one at a time, as a save finds them taken.
void reclaimStaleTempFiles(int dir, std::string_view keep) noexcept;

}  // namespace zeb::ini

#endif
