// SPDX-License-Identifier: MIT
// ZEBVORNIX_u_SettingsPlace.cpp - choosing where the settings files are (see the header).
#include "ZEBVORNIX_u_SettingsPlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <rte.h>

#include "ZEBVORNIX.h"

namespace zebvornix {

namespace fs = std::filesystem;

namespace {

// The one folder name put under the user's configuration folder, under each system folder and
// nowhere else.
constexpr const char *kFolderName = "zebvornix";

// Only an unset variable gives nullopt; a set but empty one comes back as an empty string, which
// usableFolder rejects and systemFolders treats as unset.
std::optional<std::string> variable(const char *name) {
    const char *value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// Folders from the environment count only when absolute: a relative one would depend on the
// working directory of whoever started the program.
bool usableFolder(const std::optional<std::string> &value) {
    return value && !value->empty() && value->front() == '/';
}

// `folder` + '/' + `name`, without a doubled or trailing separator.
std::string join(std::string_view folder, std::string_view name) {
    // lexically_normal folds "a//b" and "a/./b"; joining with an empty name leaves a trailing '/',
    // so join("/home/u/", "") gives "/home/u". The size check keeps "/" itself.
    std::string path = (fs::path(folder) / fs::path(name)).lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// lstat does not follow links, so a dangling link still counts as present.
bool exists(const std::string &path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool writableFolder(const std::string &folder) {
    // Creating a file in a folder needs both write and search rights; AT_EACCESS checks them for
    // the effective ids.
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool isFolder(const std::string &path) {
    struct stat status {};
    // stat follows links, so a link to a folder counts as a folder.
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool readableFile(const std::string &path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0;
}

// The system folders of XDG_CONFIG_DIRS, each + /zebvornix, most important first.
std::vector<std::string> systemFolders(const std::optional<std::string> &dirs) {
    std::vector<std::string> folders;
    // An unset or empty XDG_CONFIG_DIRS means the single entry /etc/xdg.
    const std::string list = dirs && !dirs->empty() ? *dirs : std::string("/etc/xdg");
    std::size_t start = 0;
    // `<=` visits a trailing empty entry too: "/a::b:" yields "/a", "", "b" and "", of which only
    // "/a/zebvornix" is kept.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string entry = list.substr(start, end - start);
        if (!entry.empty() && entry.front() == '/') folders.push_back(join(entry, kFolderName));
        start = end + 1;
    }
    return folders;
}

std::optional<SettingsPlace> besideTheProgram(const SettingsEnvironment &env) {
    if (env.programDir.empty()) return std::nullopt;
    // A data folder found where the install layout puts it marks an installed copy, which never
    // writes beside itself.
    if (isFolder(env.dataDir)) return std::nullopt;  // an installed copy
    SettingsPlace place;
    place.besideProgram = true;
    place.folder = env.programDir;
    place.keptFolder = env.programDir;
    place.userFile = join(env.programDir, ZEBVORNIX_INI_USER_FILE);
    place.defaultsFile = join(env.programDir, ZEBVORNIX_INI_DEFAULT_FILE);
    // A path too long for the registry sends the choice on to the configuration folders.
    if (place.userFile.size() > env.maxPath || place.defaultsFile.size() > env.maxPath)
        return std::nullopt;
    // An existing user file is used even when the folder cannot be written.
    if (writableFolder(env.programDir) || exists(place.userFile)) return place;
    return std::nullopt;
}

}  // namespace

SettingsEnvironment SettingsEnvironment::ofProcess(std::string_view programDir) {
    SettingsEnvironment env;
    env.programDir = programDir;
    env.dataDir = packageDataDir(programDir, ZEB_DATA_DIR);
    env.xdgConfigHome = variable("XDG_CONFIG_HOME");
    env.home = variable("HOME");
    env.xdgConfigDirs = variable("XDG_CONFIG_DIRS");
    return env;
}

std::string packageDataDir(std::string_view programDir, std::string_view configured) {
    if (!configured.empty() && configured.front() == '/') return join(configured, "");
    return join(programDir, configured);
}

SettingsPlace chooseSettingsPlace(const SettingsEnvironment &env) {
    if (auto beside = besideTheProgram(env)) return *beside;

    SettingsPlace place;
    if (usableFolder(env.xdgConfigHome)) {
        // "/" as the kept folder lets prepareSettingsFolder create every missing part of
        // XDG_CONFIG_HOME; with HOME, only .config and below may be created.
        place.keptFolder = "/";
        place.folder = join(*env.xdgConfigHome, kFolderName);
    } else if (usableFolder(env.home)) {
        place.keptFolder = join(*env.home, "");
        place.folder = join(join(*env.home, ".config"), kFolderName);
    } else {
        place.missing = NoUserFile::NoHome;
    }

    std::vector<std::string> candidates;
    if (!place.folder.empty()) {
        const std::string userFile = join(place.folder, ZEBVORNIX_INI_USER_FILE);
        // Under PathTooLong the folder stays set, so its defaults file is still a candidate, while
        // userFile stays empty.
        if (userFile.size() <= env.maxPath)
            place.userFile = userFile;
        else
            place.missing = NoUserFile::PathTooLong;
        candidates.push_back(join(place.folder, ZEBVORNIX_INI_DEFAULT_FILE));
    }
    for (const std::string &folder : systemFolders(env.xdgConfigDirs))
        candidates.push_back(join(folder, ZEBVORNIX_INI_DEFAULT_FILE));
    // The package's data folder comes last, after every user and system folder.
    candidates.push_back(join(env.dataDir, ZEBVORNIX_INI_DEFAULT_FILE));

    // The first readable one; when there is none, the most important name, which the registry
    // then finds missing, as it would beside the program.
    for (const std::string &candidate : candidates) {
        if (candidate.size() > env.maxPath) continue;
        // The first candidate that fits is remembered as the fallback name; a readable one found
        // later replaces it.
        if (place.defaultsFile.empty()) place.defaultsFile = candidate;
        if (readableFile(candidate)) {
            place.defaultsFile = candidate;
            break;
        }
    }
    return place;
}

int prepareSettingsFolder(const SettingsPlace &place, std::string *failedFolder) {
    // Beside the program, or with no folder named (NoHome), there is nothing to create.
    if (place.besideProgram || place.folder.empty()) return 0;
    const fs::path kept(place.keptFolder);
    fs::path folder = kept;
    for (const fs::path &part : fs::path(place.folder).lexically_relative(kept)) {
        if (part.empty() || part == ".") continue;
        folder /= part;
        // The mode 0700 is further narrowed by the process's umask.
        if (::mkdir(folder.c_str(), 0700) == 0) continue;
        int error = errno;
        // An existing entry is accepted only when it is a folder or leads to one; anything else
        // fails as ENOTDIR.
        if (error == EEXIST) {
            if (isFolder(folder.string())) continue;
            error = ENOTDIR;
        }
        if (failedFolder) *failedFolder = folder.string();
        return error;
    }
    return 0;
}

std::string pathForMessage(std::string_view path) {
    // CP949 is never longer than the UTF-8 it comes from.
    std::string text(path);
    // One byte more leaves room for the converter's terminating NUL; a length of zero or less
    // gives an empty text.
    std::string shown(text.size() + 1, '\0');
    const int length = RTE_TextFromUtf8(text.c_str(), shown.data(), static_cast<int>(shown.size()));
    shown.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return shown;
}

SettingsPlace &currentSettingsPlace() {
    // A single function-local instance, built on first call and shared by every caller for the
    // rest of the run.
    static SettingsPlace place;
    return place;
}

}  // namespace zebvornix
