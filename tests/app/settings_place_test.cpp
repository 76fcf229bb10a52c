// SPDX-License-Identifier: MIT
// Where the settings files are: beside the program while that folder can be used and the copy is
// not installed, else in the XDG folders; the defaults file is looked for in the user's folder,
// then the system's, then the package's data folder; the user's folder is made private when it
// is missing. Read-only cases run as an unprivileged user, since root writes everywhere.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "ZEBVORNIX_u_SettingsPlace.h"
#include "environment.h"
#include "unprivileged.h"

namespace zeb_test {
namespace {

namespace fs = std::filesystem;
using zebvornix::chooseSettingsPlace;
using zebvornix::NoUserFile;
using zebvornix::SettingsEnvironment;
using zebvornix::SettingsPlace;

// Read and enter for everyone, write for no one: a program folder with these rights cannot take a
// new file for the unprivileged user.
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;

// Parent folders are made first, and the one section header makes the file a readable regular file
// that is not empty.
void touch(const fs::path &file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "[General]\n";
}

// Every path lives below a temporary root: bin, share/zebvornix, home, xdg-a and xdg-b.
class SettingsPlaceTest : public testing::Test {
protected:
    void SetUp() override {
        // The unprivileged child must reach the folders.
        fs::permissions(root_.path(), fs::perms::owner_all | kReadOnlyFolder);
        fs::create_directories(programDir());
        fs::create_directories(home());
    }
    fs::path programDir() const { return root_ / "bin"; }
    fs::path dataDir() const { return root_ / "share" / "zebvornix"; }
    fs::path home() const { return root_ / "home"; }
    fs::path userFolder() const { return home() / ".config" / "zebvornix"; }
    SettingsEnvironment environment() const {
        SettingsEnvironment env;
        env.programDir = programDir().string();
        env.dataDir = dataDir().string();
        env.home = home().string();
        // Two entries joined by ':' in this order, so search order tests can tell the first entry
        // from the second.
        env.xdgConfigDirs = (root_ / "xdg-a").string() + ":" + (root_ / "xdg-b").string();
        return env;
    }

    TempDir root_;
};

TEST_F(SettingsPlaceTest, BesideTheProgramWhileItsFolderCanBeUsedAndTheCopyIsNotInstalled) {
    const struct {
        const char *name;
        bool readOnly, holdsUserFile, installed, unknownFolder;
        bool beside;
    } cases[] = {
        {"writable folder", false, false, false, false, true},
        {"read-only folder", true, false, false, false, false},
        {"read-only folder that holds ZEBVORNIX.ini", true, true, false, false, true},
        {"installed copy in a writable folder", false, false, true, false, false},
        {"installed copy that holds ZEBVORNIX.ini", false, true, true, false, false},
        {"program folder unknown", false, false, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a writable program folder with no user file and no data folder, so
        // a read-only or installed case does not carry over.
        fs::permissions(programDir(), fs::perms::all);  // writable for the unprivileged user
        fs::remove_all(programDir() / "ZEBVORNIX.ini");
        fs::remove_all(root_ / "share");
        if (c.holdsUserFile) touch(programDir() / "ZEBVORNIX.ini");
        // An existing package data folder is what makes the copy count as installed in these
        // cases.
        if (c.installed) fs::create_directories(dataDir());
        // The folder is made read-only last, after any user file has been placed in it.
        if (c.readOnly) fs::permissions(programDir(), kReadOnlyFolder);
        SettingsEnvironment env = environment();
        // An empty program folder stands for one that cannot be found.
        if (c.unknownFolder) env.programDir.clear();

        // 1: beside, with both files there; 2: in the user's folder; 0: anything else.
        const int where = runUnprivileged([&] {
            // Running as the unprivileged user means the read-only folder really refuses writes.
            const SettingsPlace place = chooseSettingsPlace(env);
            // Beside counts only when both the user file and the defaults file are in the program
            // folder; any other mix gives 0 and fails the check.
            if (place.besideProgram)
                return place.userFile == (programDir() / "ZEBVORNIX.ini").string() &&
                               place.defaultsFile ==
                                   (programDir() / "ZEBVORNIX_default.ini").string()
                           ? 1
                           : 0;
            return place.userFile == (userFolder() / "ZEBVORNIX.ini").string() ? 2 : 0;
        });
        EXPECT_EQ(where, c.beside ? 1 : 2);
    }
}

TEST_F(SettingsPlaceTest, UserFolderFollowsXdgConfigHomeThenHome) {
    // The whole user file path would be 1 + 250 + 10 + 14 = 275 characters; the case expects
    // PathTooLong, with the folder still filled in and the user file left empty.
    const std::string longName(250, 'x');
    const struct {
        const char *name;
        std::optional<std::string> xdgConfigHome, home;
        std::string folder, userFile, keptFolder;
        NoUserFile missing;
    } cases[] = {
        {"XDG_CONFIG_HOME", "/cfg/", "/h", "/cfg/zebvornix", "/cfg/zebvornix/ZEBVORNIX.ini", "/",
         NoUserFile::None},
        {"XDG_CONFIG_HOME unset", std::nullopt, "/h/", "/h/.config/zebvornix",
         "/h/.config/zebvornix/ZEBVORNIX.ini", "/h", NoUserFile::None},
        {"XDG_CONFIG_HOME empty", "", "/h", "/h/.config/zebvornix",
         "/h/.config/zebvornix/ZEBVORNIX.ini", "/h", NoUserFile::None},
        {"XDG_CONFIG_HOME relative", "cfg", "/h", "/h/.config/zebvornix",
         "/h/.config/zebvornix/ZEBVORNIX.ini", "/h", NoUserFile::None},
        {"HOME unset", std::nullopt, std::nullopt, "", "", "", NoUserFile::NoHome},
        {"HOME relative", std::nullopt, "h", "", "", "", NoUserFile::NoHome},
        {"path longer than the registry holds", "/" + longName, "/h", "/" + longName + "/zebvornix",
         "", "/", NoUserFile::PathTooLong},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsEnvironment env = environment();
        env.programDir.clear();  // never beside the program here
        env.xdgConfigHome = c.xdgConfigHome;
        // An unset or relative HOME gives NoHome and leaves the folder, the user file and the kept
        // folder empty.
        env.home = c.home;
        const SettingsPlace place = chooseSettingsPlace(env);
        EXPECT_FALSE(place.besideProgram);
        EXPECT_EQ(place.folder, c.folder);
        EXPECT_EQ(place.userFile, c.userFile);
        EXPECT_EQ(place.keptFolder, c.keptFolder);
        EXPECT_EQ(place.missing, c.missing);
        // Even when the user file is refused, the defaults path stays within the length the
        // registry holds.
        EXPECT_LE(place.defaultsFile.size(), env.maxPath);
    }
}

TEST_F(SettingsPlaceTest, DefaultsFileIsTheFirstReadableOneInTheSearchOrder) {
    const fs::path user = userFolder() / "ZEBVORNIX_default.ini";
    const fs::path xdgA = root_ / "xdg-a" / "zebvornix" / "ZEBVORNIX_default.ini";
    const fs::path xdgB = root_ / "xdg-b" / "zebvornix" / "ZEBVORNIX_default.ini";
    const fs::path data = dataDir() / "ZEBVORNIX_default.ini";
    const struct {
        const char *name;
        std::vector<fs::path> files, folders;  // folders stand where a file's name is
        fs::path chosen;
    } cases[] = {
        {"the user's own first", {user, xdgA, data}, {}, user},
        {"XDG_CONFIG_DIRS in order", {xdgA, xdgB, data}, {}, xdgA},
        {"second XDG_CONFIG_DIRS entry", {xdgB, data}, {}, xdgB},
        {"the package's data folder last", {data}, {}, data},
        {"a folder of that name is no file", {data}, {xdgA}, data},
        {"none: the user's name, found missing", {}, {}, user},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all clears all four paths, including ones a case made as folders.
        for (const fs::path &p : {user, xdgA, xdgB, data}) fs::remove_all(p);
        for (const fs::path &p : c.files) touch(p);
        for (const fs::path &p : c.folders) fs::create_directories(p);
        SettingsEnvironment env = environment();
        env.programDir.clear();
        EXPECT_EQ(chooseSettingsPlace(env).defaultsFile, c.chosen.string());
    }

    // Relative and empty XDG_CONFIG_DIRS entries are skipped; unset, it is /etc/xdg.
    touch(xdgB);
    SettingsEnvironment env = environment();
    env.programDir.clear();
    env.xdgConfigDirs = "::relative:" + (root_ / "xdg-b").string();
    fs::remove_all(user);
    // Only xdgB exists here (the last table case left nothing), so it is found only if the empty
    // and relative entries are skipped without ending the search.
    EXPECT_EQ(chooseSettingsPlace(env).defaultsFile, xdgB.string());
}

TEST_F(SettingsPlaceTest, DataFolderIsTakenFromTheProgramsFolderUnlessAbsolute) {
    using zebvornix::packageDataDir;
    // A relative data folder is joined to the program's folder and ".." is resolved; an absolute
    // one is kept as given, without its trailing slash.
    EXPECT_EQ(packageDataDir("/opt/zeb/bin", "../share/zebvornix"), "/opt/zeb/share/zebvornix");
    EXPECT_EQ(packageDataDir("/usr/bin", "/usr/share/zebvornix/"), "/usr/share/zebvornix");
}

TEST_F(SettingsPlaceTest, PreparingMakesThePrivateFolderBelowTheKeptOneOnly) {
    const fs::path file = root_ / "a-file";
    touch(file);
    const struct {
        const char *name;
        fs::path kept, folder;
        // The error is an errno value, and failed is the path where making folders stopped.
        int error;
        fs::path failed;
    } cases[] = {
        {"missing chain", root_.path(), root_ / "c1" / "c2" / "zebvornix", 0, {}},
        {"already there", root_.path(), root_ / "c1" / "c2" / "zebvornix", 0, {}},
        {"kept folder missing", root_ / "no-home", root_ / "no-home" / ".config" / "zebvornix",
         ENOENT, root_ / "no-home" / ".config"},
        {"a file in the way", root_.path(), file / "zebvornix", ENOTDIR, file},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsPlace place;
        place.keptFolder = c.kept.string();
        place.folder = c.folder.string();
        std::string failed;
        EXPECT_EQ(zebvornix::prepareSettingsFolder(place, &failed), c.error);
        EXPECT_EQ(failed, c.failed.string());
        if (c.error != 0) continue;
        // Each folder made, the intermediate c1 and c2 included, must have mode 0700; masking with
        // 07777 drops the file type bits.
        for (const fs::path &made : {root_ / "c1", root_ / "c1" / "c2", c.folder}) {
            struct stat status {};
            ASSERT_EQ(::stat(made.c_str(), &status), 0) << made;
            EXPECT_EQ(status.st_mode & 07777, 0700u) << made;
        }
    }
    // The kept folder is never made itself, so a missing one fails with nothing made below it.
    EXPECT_FALSE(fs::exists(root_ / "no-home"));

    // A folder the user may not write in: the cause is the system's.
    const fs::path locked = root_ / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, kReadOnlyFolder);
    SettingsPlace place;
    place.keptFolder = locked.string();
    place.folder = (locked / "zebvornix").string();
    EXPECT_EQ(runUnprivileged([&] {
                  std::string failed;
                  return zebvornix::prepareSettingsFolder(place, &failed);
              }),
              EACCES);

    // Beside the program nothing is made.
    place.besideProgram = true;
    // This folder would be made if the besideProgram flag were ignored; the call also accepts
    // nullptr for the failed path.
    place.folder = (root_ / "never").string();
    EXPECT_EQ(zebvornix::prepareSettingsFolder(place, nullptr), 0);
    EXPECT_FALSE(fs::exists(root_ / "never"));
}

}  // namespace
}  // namespace zeb_test
