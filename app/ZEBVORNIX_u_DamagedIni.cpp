// SPDX-License-Identifier: MIT
// ZEBVORNIX_u_DamagedIni.cpp - the user file is read once at start, and one that the program
// cannot use is kept, never overwritten. A file gives nothing when it exists, is not empty and
// yields none of the registered settings (random bytes, a file of some other program), or when
// it could not be read as a regular file at all, even if only a passing read error stopped it:
// what the program holds then is not what the file holds. The program then starts with its
// defaults as always, but before its first save over that file it renames the file to
// "<name>.damaged-YYYYMMDD-HHMMSS" in the same folder and tells the user once which file was
// kept and why. A file that holds even one of the settings is used as it is, and an empty file
// (a byte-order mark alone counts as empty) holds nothing worth keeping.
//
// The judgement is made on the one read that gives the program its settings, never on a second
// look that could see something else. The reading is given the user file's path, and the
// keeping runs right before each save of that path, so both follow the file wherever the
// program keeps it. When the path is a symbolic link to a regular file, the file it leads to is
// the one kept (in its own folder), so that the save recreates it behind the same link.
#include "ZEBVORNIX.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <rte.h>

#include "ZEBVORNIX_u_SettingsPlace.h"

namespace {

namespace fs = std::filesystem;

enum class Damage { None, NoSettings, Unreadable, NotAFile };

struct DamagedFile {
    Damage damage = Damage::None;
    std::string userPath;  // the path the check was given
    std::string path;      // what is renamed: the user file, or the file its links lead to
    bool told = false;     // the user has been told (kept, or that it could not be)
    bool kept = false;
};

DamagedFile damaged;

const char *reasonText(Damage damage) {
    switch (damage) {
        case Damage::NoSettings:
            return TXT_DAMAGE_NO_SETTINGS;
        case Damage::Unreadable:
            return TXT_DAMAGE_UNREADABLE;
        case Damage::NotAFile:
            return TXT_DAMAGE_NOT_A_FILE;
        case Damage::None:
            break;
    }
    return "";
}

// Copies a probe's value into the program's variable of that item.
void take(const ZEB_INI_Item_s &item, int number, double real, const char *text) {
    switch (item.type) {
        case ZEB_INI_TYPE_INT:
            *static_cast<int *>(item.p_data) = number;
            break;
        case ZEB_INI_TYPE_DOUBLE:
            *static_cast<double *>(item.p_data) = real;
            break;
        default:
            RTE_CopyText(static_cast<char *>(item.p_data), 100, text);
            break;
    }
}

// Reads the file once and gives the program every registered setting the file holds, as the
// registry's Load would; true when it gives at least one. Each setting is loaded into two
// probes that start out different: a setting the file gives makes both equal, one it lacks
// (or holds in a form the registry does not take) leaves them apart, and the program's value
// as it was. Load's result says whether the file could be read at all.
bool loadSettings(const char *path, bool &readable) {
    const ZEB_INI_s &program = glovar.ini;
    const int count = program.numItem;
    ZEB_INI_s probe{};
    ZEB_INI_Initialize2(&probe, 2 * count);
    std::vector<int> ints(2 * static_cast<std::size_t>(count));
    std::vector<double> doubles(ints.size());
    std::vector<std::array<char, 100>> texts(ints.size());
    for (int i = 0; i < count; ++i) {
        const ZEB_INI_Item_s &item = program.p_item[i];
        for (int side = 0; side < 2; ++side) {
            const std::size_t at = 2 * static_cast<std::size_t>(i) + side;
            switch (item.type) {
                case ZEB_INI_TYPE_INT:
                    probe.AddItemInt(&probe, item.section, 0, &ints[at], item.key, side, 0, 0);
                    break;
                case ZEB_INI_TYPE_DOUBLE:
                    probe.AddItemDouble(&probe, item.section, 0, &doubles[at], item.key, side, 0,
                                        0);
                    break;
                default:
                    probe.AddItemString(&probe, item.section, 0, texts[at].data(), item.key,
                                        side == 0 ? "" : "-", 0, 0);
                    break;
            }
        }
    }
    readable = probe.Load(&probe, path, 0) == 1;
    ZEB_INI_Finish(&probe);
    if (!readable) return false;
    bool gives = false;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = 2 * static_cast<std::size_t>(i);
        // Bytes, not values: a NaN read from the file is the same NaN in both probes.
        if (ints[at] == ints[at + 1] &&
            std::bit_cast<std::uint64_t>(doubles[at]) ==
                std::bit_cast<std::uint64_t>(doubles[at + 1]) &&
            std::strcmp(texts[at].data(), texts[at + 1].data()) == 0) {
            take(program.p_item[i], ints[at], doubles[at], texts[at].data());
            gives = true;
        }
    }
    return gives;
}

// Nothing but a UTF-8 byte-order mark, as an editor saves an empty file.
bool onlyAByteOrderMark(const fs::path &path, std::uintmax_t size) {
    if (size != 3) return false;
    char bytes[3] = {};
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    const bool read = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
    std::fclose(file);
    return read && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0;
}

// "<path>.damaged-YYYYMMDD-HHMMSS" for now, in local time.
std::string keptName(const std::string &path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return path + ".damaged-" + stamp;
}

// Renames the file to its kept name, never over an existing entry: two damaged files within a
// second get "-2", "-3" and so on. The new name, or empty when it could not be renamed.
std::string keepFile(const std::string &path) {
    const std::string base = keptName(path);
    for (int n = 1; n < 100; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(name, ec))) continue;
        if (RenameFile(path.c_str(), name.c_str()) == 0) return name;
        if (!fs::exists(fs::symlink_status(name, ec))) return {};  // not a name clash
    }
    return {};
}

void tell(const char *format, const std::string &path, Damage damage) {
    const std::string shown = zebvornix::pathForMessage(path);
    std::vector<char> text(shown.size() + 512);
    std::snprintf(text.data(), text.size(), format, shown.c_str(), reasonText(damage));
    MessagePopup(TXT_TITLE_SETTINGS_FILE, text.data());
}

}  // namespace

void Proc_INI_LoadUserFile(const char *userPath) {
    damaged = DamagedFile{};
    // Nothing registered: nothing to read, nor to judge a file by.
    if (glovar.ini.numItem <= 0) return;
    std::error_code ec;
    const fs::file_status entry = fs::symlink_status(userPath, ec);
    if (ec || !fs::exists(entry)) return;
    fs::path target = userPath;
    if (fs::is_symlink(entry)) {
        // A dangling link or a loop holds nothing, and a link to a device or FIFO is never
        // written through: only a linked regular file can be overwritten.
        if (!fs::is_regular_file(fs::status(userPath, ec)) || ec) return;
        target = fs::canonical(userPath, ec);
        if (ec) return;
    }
    const fs::file_status status = fs::status(target, ec);
    Damage damage = Damage::None;
    if (ec || !fs::is_regular_file(status)) {
        damage = Damage::NotAFile;
    } else {
        const std::uintmax_t size = fs::file_size(target, ec);
        if (!ec && size == 0) return;
        bool readable = false;
        const bool gives = loadSettings(target.c_str(), readable);
        if (!readable || ec) {
            damage = Damage::Unreadable;
        } else if (!gives && !onlyAByteOrderMark(target, size)) {
            damage = Damage::NoSettings;
        }
    }
    if (damage == Damage::None) return;
    damaged.damage = damage;
    damaged.userPath = userPath;
    damaged.path = target.string();
}

int Proc_INI_KeepDamagedUserFile(const char *userPath) {
    if (damaged.damage == Damage::None || damaged.kept || damaged.userPath != userPath) return 1;
    const std::string kept = keepFile(damaged.path);
    if (!kept.empty()) {
        damaged.kept = true;
        damaged.told = true;
        tell(TXT_DAMAGED_KEPT, kept, damaged.damage);
        return 1;
    }
    // Not kept: the file must not be written over. Saving waits until it can be kept.
    if (!damaged.told) {
        tell(TXT_DAMAGED_NOT_KEPT, damaged.path, damaged.damage);
    }
    damaged.told = true;
    return 0;
}
