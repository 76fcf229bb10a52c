// SPDX-License-Identifier: MIT
// ReplacingFile.h - writes a new version of a file beside it and swaps it in whole, so that the
// file is at every instant either its old or its new version, never a mix or a stump.
//
// When the path names a symbolic link, the target is the file at the end of its links (at most
// 40; a dangling link's target is created) and the links stay as they are (LinkTarget.h).
// The new text goes to a temporary file in the target's directory, made with the old file's mode
// and, where the caller may give it them, its owner and group. Where the file system offers unnamed
// files (O_TMPFILE), it has no name while it is written, so a save killed then leaves nothing
// behind; it gets a name ("ini$$N.TMP", the first free N from 0 to 999, or a random name of that
// pattern when all are taken) only once it is synced, and is renamed over the target right after.
// Elsewhere it is created under such a name from the start, exclusively: an existing file or link
// of that name is never opened or followed. A save holds a lock on its temporary file while the
// name exists, and first removes the names that killed saves left (TempFiles.h), so they never pile
// up. commit() syncs the temporary file, renames it over the target and syncs the directory, so
// that the rename itself survives a crash. The first error sticks; a file that is not committed is
// removed when the object goes. Results are IniStore.h's error codes.
#ifndef ZEB_INI_REPLACINGFILE_H
#define ZEB_INI_REPLACINGFILE_H

#include <sys/types.h>

#include <cerrno>

#include <string>
#include <string_view>

#include "IniStore.h"
#include "TempFiles.h"
#include "UniqueFd.h"

namespace zeb::ini {

// How a save starts its temporary file. Unnamed falls back to Named where the file system (or a
// missing /proc) does not allow it; Named forces the fallback, for tests.
enum class TempKind { Unnamed, Named };

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Follows the path's links to the target, checks that the target can be written, removes
    // leftovers of killed saves and creates the temporary file. Returns 0, or
    // INI_ERR_ACCESS_DENIED (target not writable, or something other than a regular file, named
    // or linked), INI_ERR_BAD_PATH (a loop of links), INI_ERR_TOO_MANY_FILES,
    // INI_ERR_NO_TEMP_NAME or INI_ERR_CANNOT_CREATE_TEMP.
    int open(const char *targetPath, TempKind kind = TempKind::Unnamed);

    // Buffered (16 KiB); an error is kept and reported by commit().
    void write(std::string_view text);

    // Flushes, syncs and renames over the target; on error the temporary file is removed and the
    // target is untouched. Returns 0 or the first error: INI_ERR_OUT_OF_MEMORY,
    // INI_ERR_TOO_MANY_FILES, INI_ERR_IO, INI_ERR_FILE_NOT_FOUND, INI_ERR_ACCESS_DENIED,
    // INI_ERR_DISK_FULL, INI_ERR_BAD_PATH or INI_ERR_NO_TEMP_NAME.
    int commit();

    // The errno of the first failure of open() or commit(), so that a program can tell its user
    // why the file was not written (EISDIR for a folder in the target's place). 0 while none.
    int cause() const { return cause_; }

private:
    int openUnnamed(mode_t mode);
    int openNamed(mode_t mode);
    void linkUnnamed();
    void flush();
    int failOpen(int error, int cause);
    void fail(int error, int cause = errno);
    void discard();

    std::string targetName_;  // the target's last path component, in dir_
    std::string buffer_;
    UniqueFd dir_;
    UniqueFd fd_;
    bool hasName_ = false;  // the temporary file is now called tempName_, and the name is ours
    bool openedUnnamed_ = false;  // fd_ was opened with O_TMPFILE: it gets its name at commit
    TempName tempName_{};
    int error_ = 0;
    int cause_ = 0;
};

// Ini_WriteToFile with the temporary file started as `kind` says (Ini_WriteToFile: Unnamed).
int writeStoreToFile(IniStore store, const char *path, TempKind kind);

}  // namespace zeb::ini

#endif
