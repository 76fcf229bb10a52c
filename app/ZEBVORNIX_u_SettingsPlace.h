// SPDX-License-Identifier: MIT
// ZEBVORNIX_u_SettingsPlace.h - where the settings files are: beside the program for a portable
// or build-tree copy, in the user's and the system's configuration folders for an installed one.
//
// The rules, in order:
//  - A copy whose package data folder lies where the install layout puts it (ZEB_DATA_DIR, by
//    default ../share/zebvornix seen from the program's folder) is an installed copy. It never
//    writes beside itself, not even for root, who could: /usr/bin is no place for settings.
//  - Any other copy keeps both files beside itself, as it always did, when that folder can be
//    written or already holds ZEBVORNIX.ini.
//  - Otherwise the user file is $XDG_CONFIG_HOME/zebvornix/ZEBVORNIX.ini ($HOME/.config when
//    XDG_CONFIG_HOME is unset, empty or relative), and the defaults file is the first readable
//    ZEBVORNIX_default.ini in that folder, in each $XDG_CONFIG_DIRS entry + /zebvornix (default
//    /etc/xdg; empty and relative entries are skipped), then in the package's data folder.
// The files have the same format and bytes wherever they are.
#ifndef ZEBVORNIX_U_SETTINGSPLACE_H
#define ZEBVORNIX_U_SETTINGSPLACE_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zebvornix {

// What the choice depends on. Variables that are unset are nullopt.
struct SettingsEnvironment {
    std::string programDir;  // the folder that holds the program; empty when it is unknown
    std::string dataDir;     // the package's data folder, absolute
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> home;
    std::optional<std::string> xdgConfigDirs;
    std::size_t maxPath = 259;  // the longest path that the registry's path fields hold

    // The process's own variables, for a program in `programDir`.
    static SettingsEnvironment ofProcess(std::string_view programDir);
};

// Why a place has no user file.
enum class NoUserFile {
    None,         // there is one
    NoHome,       // neither XDG_CONFIG_HOME nor HOME names an absolute folder
    PathTooLong,  // the folder is known, but the file's path does not fit the registry's fields
};

struct SettingsPlace {
    bool besideProgram = false;
    std::string folder;      // the folder of the user file; empty when none can be named
    std::string keptFolder;  // an ancestor of `folder` that is never created (HOME, or "/")
    std::string userFile;    // empty when there is none (see `missing`)
    std::string defaultsFile;
    NoUserFile missing = NoUserFile::None;
};

SettingsPlace chooseSettingsPlace(const SettingsEnvironment &environment);

// The package's data folder of a program in `programDir`: `configured` as it is when absolute,
// else taken from the program's folder.
std::string packageDataDir(std::string_view programDir, std::string_view configured);

// Makes sure the user file's folder exists: creates it with mode 0700, and its missing parents
// below `keptFolder` likewise. Nothing to do beside the program. Returns 0, or the errno of the
// step that failed, with the folder it concerned in *failedFolder.
int prepareSettingsFolder(const SettingsPlace &place, std::string *failedFolder);

// A path as the program's messages show it. File names on this system are UTF-8 bytes and the
// messages are CP949 texts, so a folder named in Korean is converted; what CP949 cannot hold (or
// bytes that are not UTF-8) shows as '?'.
std::string pathForMessage(std::string_view path);

// The place that Proc_INI_Place chose for this run.
SettingsPlace &currentSettingsPlace();

}  // namespace zebvornix

#endif
