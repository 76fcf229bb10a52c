// SPDX-License-Identifier: MIT
// IniStore.h - the INI text store: the contents of an INI file held in memory as an ordered list
// of named sections, each an ordered list of named items with a text value. It reads such a file,
// writes it back crash-safely, and offers typed access to single values. The settings registry
// creates one store for every load and every save; nothing outside the library sees it.
//
// File format (written lines end in CR LF; CR, LF, CR LF, LF CR and NUL all end a line on reading;
// only the first 255 bytes of a line count; a UTF-8 byte-order mark at the very start is skipped
// on reading and never written):
//   ; comment                  kept and written back before the section or item it precedes
//   [Section]                  the name is trimmed; nothing but blanks may follow the "]"
//   name = value               unquoted: numbers
//   name = "escaped text"      quoted: strings, with \t \n \r \" \\ and \xhh escapes
//   name Line0001 = "..."      a value longer than 80 bytes is written in pieces of at most 80
//   name Line0002 = "..."      bytes (79 where the 80th would start a double-byte character)
//                              and joined again when read
// Text is CP949: a lead byte (0x81-0xFE) and the byte after it are always one character, in
// trimming, comparing, escaping, decoding and cutting. Names compare without regard to ASCII
// letter case and surrounding white space; a store made with automatic sorting keeps sections
// and items in that order and finds them by bisection, trying the last-found section first.
//
// Results: 0 or a positive value on success, one of the negative codes below on failure.
#ifndef ZEB_INI_INISTORE_H
#define ZEB_INI_INISTORE_H

#include <ZebLib.h>  // IniStore, the opaque handle

// Error codes, returned by the operations that name them.
enum IniError : int {
    INI_ERR_OUT_OF_MEMORY = -12,         // reading, writing, the Put operations, GetStringCopy
    INI_ERR_NULL_POINTER = -65,          // null store handle or result pointer; Put: no name
    INI_ERR_TOO_MANY_FILES = -91,        // write: no file descriptor left for a check or the temp
    INI_ERR_IO = -93,                    // write: any other input/output error
    INI_ERR_FILE_NOT_FOUND = -94,        // write: the target vanished while being replaced
    INI_ERR_ACCESS_DENIED = -95,         // write: the target (or its directory) is not writable
    INI_ERR_DISK_FULL = -97,             // write: no space left on the device or quota
    INI_ERR_BAD_PATH = -100,             // write: the target path is malformed or too long
    INI_ERR_CANNOT_OPEN = -5001,         // read: the file cannot be opened
    INI_ERR_READ = -5002,                // read: error while reading (what was read is kept)
    INI_ERR_NO_TEMP_NAME = -5003,        // write: every temporary name in use (TempFiles.h)
    INI_ERR_CANNOT_CREATE_TEMP = -5004,  // write: the temporary file cannot be created
    INI_ERR_INVALID_INTEGER = -5021,     // GetInt: not a decimal int; the variable is untouched
    INI_ERR_INVALID_DOUBLE = -5023,      // GetDouble: range error or trailing text; value stored
};

// A new empty store; with automaticSorting true the sections and items stay ordered by name.
// Null when memory runs out (nothing is left allocated).
IniStore Ini_New(int automaticSorting);

// Releases the store and everything in it. A null handle is ignored.
void Ini_Dispose(IniStore store);

// Appends the sections of the file at `path` to the store (sections are never merged). 0, or
// -5001 (cannot open, or not a regular file), -5002 (read error) or -12; after a failure part
// way the store keeps what was read. Non-sorting stores keep file order; sorting stores are
// sorted afterwards. A FIFO, device or directory is refused at once, never waited on.
int Ini_ReadFromFile(IniStore store, const char *path);

// Replaces the file at `path` by the store's contents: written to a temporary file in the same
// directory, synced, named "ini$$N.TMP" (the first free N from 0 to 999, or a random name when all
// are taken, so that another user's files cannot stop a save in a shared folder; the file is
// unnamed until then where the file system allows it), then renamed over the target
// (ReplacingFile.h). 0 on success; on failure the target is byte-for-byte what it was, the
// temporary file is gone and errno holds the cause (EISDIR for a folder in the target's place).
// Temporary files that killed saves left behind are removed first. An existing file's new version
// keeps its mode, and its owner and group where the caller may set them (root always; a user the
// group, when theirs). A path that names a symbolic link is written through it: the file at the end
// of its links is replaced (or, for a dangling link, created) and the links stay; a loop of links
// gives -100 (errno ELOOP). A link in a sticky world-writable folder (/tmp) is followed only when
// it belongs to the caller or to the folder's owner, as the kernel's link protection would have it:
// another's gives -95 (errno EACCES). Only a regular file is ever replaced: a FIFO, device or
// socket, named by the path or reached through its links, gives -95 (errno EPERM), and so does a
// folder reached through links (EISDIR when named directly); then nothing is written.
int Ini_WriteToFile(IniStore store, const char *path);

// Put: the item (name trimmed) replaces every item of that name in the section, which is created
// when missing. Ints are written with "%ld", doubles with "%.16g" (infinities as "Inf"/"-Inf"),
// strings escaped and quoted; a null string counts as empty. 0, -65 or -12 (nothing added).
// A section or item name that a file cannot hold gives -65, so that nothing put can come back
// from the file as something else (IniLines.h, nameFault): null or blank; holding CR, LF or NUL,
// which would end its line early; longer than its line holds (253 bytes for a section, 157 for
// an item); an item name holding "=" or beginning with ";" or "[", which reads as another line;
// an item name of a long value's piece form ("<name> Line<digits>"); a name ending in a lone
// CP949 lead byte.
int Ini_PutInt(IniStore store, const char *section, const char *item, int value);
int Ini_PutDouble(IniStore store, const char *section, const char *item, double value);
int Ini_PutString(IniStore store, const char *section, const char *item, const char *value);

// Get: 1 when found and stored; 0 when the section or item is missing (or, for numbers, the
// value is blank), the variable untouched. GetInt gives -5021 for anything but an optionally
// signed decimal int between blanks, the variable untouched. GetDouble accepts "Inf", "+Inf" and
// "-Inf" in any letter case, otherwise converts like strtod in the C locale and always stores
// the result, giving -5023 when the text overflows or has anything after the number.
int Ini_GetInt(IniStore store, const char *section, const char *item, int *value);
int Ini_GetDouble(IniStore store, const char *section, const char *item, double *value);

// Decodes the string value into a new malloc'ed text the caller frees. 1 when found; 0 when not
// found, -12 or -65 otherwise, each with *copy set to null (when copy itself is not null).
int Ini_GetStringCopy(IniStore store, const char *section, const char *item, char **copy);

#endif
