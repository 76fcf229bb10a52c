// ReplacingFile.h - writes a new version of a file beside it and swaps it in whole, so that the
// file is at every instant either its old or its new version, never a mix or a stump.
//
// The new text goes to "ini$$N.TMP" in the target's directory (the first N from 0 to 999 whose
// name is free), created exclusively: an existing file or link of that name is never opened or
// followed. commit() syncs the temporary file to disk, renames it over the target and syncs the
// directory, so that the rename itself survives a crash. The first error sticks; a file that is
// not committed is removed when the object goes. Results are IniStore.h's error codes.
#ifndef ZEB_INI_REPLACINGFILE_H
#define ZEB_INI_REPLACINGFILE_H

#include <string>
#include <string_view>

namespace zeb::ini {

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Checks that the target can be written and creates the temporary file: 0, -95 (target not
    // writable), -91 (no file descriptor left), -5003 (no free name) or -5004 (cannot create).
    int open(const char *targetPath);

    // Buffered (16 KiB); an error is kept and reported by commit().
    void write(std::string_view text);

    // Flushes, syncs and renames over the target: 0 or the first error (-12, -91, -93, -94,
    // -95, -97, -100); on error the temporary file is removed and the target is untouched.
    int commit();

private:
    void flush();
    void fail(int error);
    void discard();

    std::string target_;
    std::string temp_;
    std::string buffer_;
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace zeb::ini

#endif
