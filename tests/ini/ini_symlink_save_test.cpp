// SPDX-License-Identifier: MIT
// Saving to a path that is a symbolic link: the file at the end of the links is replaced whole,
// through a temporary file in its own directory and with its permissions kept, and every link
// stays as it was; a dangling link gets its target. A loop of links, a chain longer than the
// kernel's 40, a link to something other than a regular file, or another user's link in a shared
// sticky folder writes nothing. Every case runs with the temporary file unnamed until the end and
// named from the start.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "IniStore.h"
#include "LinkTarget.h"
#include "ReplacingFile.h"
#include "ZebLib.h"
#include "environment.h"
#include "temp_kinds.h"
#include "test_files.h"
#include "unprivileged.h"

namespace fs = std::filesystem;
using zeb::ini::TempKind;

namespace {

const std::string kOldFile = "[S]\r\nold = 1\r\n\r\n";

// Every entry under `root`, as "relative/path -> link text" for links and "relative/path" for
// the rest, sorted: a picture of what a save left.
std::vector<std::string> tree(const fs::path &root) {
    std::vector<std::string> entries;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        std::string line = entry.path().lexically_relative(root).string();
        if (entry.is_symlink()) line += " -> " + fs::read_symlink(entry.path()).string();
        entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

class SymlinkSave : public testing::TestWithParam<TempKind> {
protected:
    void SetUp() override {
        // The unprivileged child must reach the directories.
        fs::permissions(root_.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directories(root_ / "real");
        fs::create_directories(root_ / "links");
    }

    // Writes the store that every case saves to `path`; the write's result.
    static int save(const fs::path &path) {
        IniStore store = Ini_New(1);
        Ini_PutString(store, "General", "strSTRING", "new \"text\"");
        Ini_PutInt(store, "Environment", "posPANEL.top", 29);
        Ini_PutString(store, "General", "long", std::string(200, 'x').c_str());
        const int result = zeb::ini::writeStoreToFile(store, path.c_str(), GetParam());
        Ini_Dispose(store);
        return result;
    }

    // The bytes that saving the store to a regular file gives.
    std::string plainSave() {
        const fs::path plain = root_ / "plain.ini";
        EXPECT_EQ(save(plain), 0);
        std::string bytes = zeb_test::readFile(plain);
        fs::remove(plain);
        return bytes;
    }

    zeb_test::TempDir root_;
};

struct LinkCase {
    const char *name;
    // Makes the links under the root and returns the path a save is given.
    std::function<fs::path(const fs::path &root)> makeLinks;
    const char *target;  // relative to the root: the file that must get the new version
    bool targetExists;
};

TEST_P(SymlinkSave, TheFileAtTheEndOfTheLinksIsReplacedAndTheLinksStay) {
    const std::string expected = plainSave();
    const LinkCase cases[] = {
        {"one relative link beside its target",
         [](const fs::path &r) {
             fs::create_symlink("target.ini", r / "real" / "link.ini");
             return r / "real" / "link.ini";
         },
         "real/target.ini", true},
        {"one relative link into another folder",
         [](const fs::path &r) {
             fs::create_symlink("../real/target.ini", r / "links" / "link.ini");
             return r / "links" / "link.ini";
         },
         "real/target.ini", true},
        {"one absolute link",
         [](const fs::path &r) {
             fs::create_symlink(r / "real" / "target.ini", r / "links" / "link.ini");
             return r / "links" / "link.ini";
         },
         "real/target.ini", true},
        {"two levels, relative then absolute",
         [](const fs::path &r) {
             fs::create_symlink(r / "real" / "target.ini", r / "links" / "inner.ini");
             fs::create_symlink("links/inner.ini", r / "outer.ini");
             return r / "outer.ini";
         },
         "real/target.ini", true},
        {"a link reached through a linked folder",
         [](const fs::path &r) {
             fs::create_directory_symlink("real", r / "alias");
             fs::create_symlink("target.ini", r / "real" / "link.ini");
             return r / "alias" / "link.ini";
         },
         "real/target.ini", true},
        {"a dangling link",
         [](const fs::path &r) {
             fs::create_symlink("../real/new.ini", r / "links" / "link.ini");
             return r / "links" / "link.ini";
         },
         "real/new.ini", false},
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_ / "real");
        fs::remove_all(root_ / "links");
        fs::remove_all(root_ / "alias");
        fs::remove_all(root_ / "outer.ini");
        fs::create_directories(root_ / "real");
        fs::create_directories(root_ / "links");
        if (c.targetExists) {
            zeb_test::writeFile(root_ / c.target, kOldFile);
            fs::permissions(root_ / c.target,
                            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        const fs::path path = c.makeLinks(root_.path());
        std::vector<std::string> before = tree(root_.path());
        if (!c.targetExists) before.push_back(c.target);
        std::sort(before.begin(), before.end());

        ASSERT_EQ(save(path), 0);
        EXPECT_EQ(zeb_test::readFile(root_ / c.target), expected);
        // The same entries, links with the same texts, no temporary file left anywhere.
        EXPECT_EQ(tree(root_.path()), before);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root_ / c.target)));
        if (c.targetExists) {
            EXPECT_EQ(fs::status(root_ / c.target).permissions() & fs::perms::mask,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        // And it reads back through the link.
        IniStore store = Ini_New(1);
        char *text = nullptr;
        EXPECT_EQ(Ini_ReadFromFile(store, path.c_str()), 0);
        EXPECT_EQ(Ini_GetStringCopy(store, "General", "strSTRING", &text), 1);
        EXPECT_STREQ(text, "new \"text\"");
        std::free(text);
        Ini_Dispose(store);
    }
}

// The temporary file goes beside the target, not beside the link: a save through a link that
// sits in a folder the user cannot write still works.
TEST_P(SymlinkSave, TheTemporaryFileGoesToTheTargetsFolder) {
    const fs::path target = root_ / "real" / "target.ini";
    const fs::path link = root_ / "links" / "link.ini";
    zeb_test::writeFile(target, kOldFile);
    fs::create_symlink(target, link);
    ::chown(target.c_str(), 65534, 65534);
    ::chown((root_ / "real").c_str(), 65534, 65534);
    fs::permissions(root_ / "links", fs::perms::owner_all | fs::perms::group_exec |
                                         fs::perms::others_exec);  // root's, not nobody's
    const std::string expected = plainSave();
    EXPECT_EQ(zeb_test::runUnprivileged([&] { return save(link) == 0 ? 1 : 0; }), 1);
    EXPECT_EQ(zeb_test::readFile(target), expected);
    EXPECT_TRUE(fs::is_symlink(link));
}

// What must never be written through: a loop, a chain longer than the bound, a link to a FIFO.
// The registry's Save then reports 0 and nothing anywhere changes.
TEST_P(SymlinkSave, LoopsOverlongChainsAndLinksToNonFilesWriteNothing) {
    // A chain of exactly 40 links is still followed.
    fs::create_symlink("../real/target.ini", root_ / "links" / "l0");
    for (int i = 1; i < zeb::ini::kMaxLinks; ++i)
        fs::create_symlink("l" + std::to_string(i - 1),
                           root_ / "links" / ("l" + std::to_string(i)));
    const fs::path longest = root_ / "links" / ("l" + std::to_string(zeb::ini::kMaxLinks - 1));
    EXPECT_EQ(save(longest), 0);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root_ / "real" / "target.ini")));
    fs::remove(root_ / "real" / "target.ini");

    fs::create_symlink("l" + std::to_string(zeb::ini::kMaxLinks - 1),
                       root_ / "links" / "one-too-many");
    fs::create_symlink("b.ini", root_ / "links" / "a.ini");
    fs::create_symlink("a.ini", root_ / "links" / "b.ini");
    fs::create_symlink("self.ini", root_ / "links" / "self.ini");
    ASSERT_EQ(::mkfifo((root_ / "real" / "fifo").c_str(), 0600), 0);
    fs::create_symlink("../real/fifo", root_ / "links" / "fifo.ini");
    const std::vector<std::string> before = tree(root_.path());

    const struct {
        const char *link;
        int error;
    } refused[] = {
        {"one-too-many", INI_ERR_BAD_PATH},
        {"a.ini", INI_ERR_BAD_PATH},
        {"self.ini", INI_ERR_BAD_PATH},
        {"fifo.ini", INI_ERR_ACCESS_DENIED},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.link);
        EXPECT_EQ(save(root_ / "links" / r.link), r.error);
        int value = 7;
        ZEB_INI_s ini{};
        ZEB_INI_Initialize2(&ini, 1);
        ini.AddItemInt(&ini, "S", 0, &value, "key", 7, 0, 0);
        EXPECT_EQ(ini.Save(&ini, (root_ / "links" / r.link).c_str(), 0), 0);
        ZEB_INI_Finish(&ini);
        EXPECT_EQ(tree(root_.path()), before);
    }
}

// A link in a sticky world-writable folder (/tmp) is followed as the kernel's link protection
// would follow it, whatever the machine's setting: only when it belongs to the saver or to the
// folder's owner. Otherwise any user could put a link there (or replace one) and send the save
// onto a file of the victim's, such as ~/.bashrc; the save is then refused, nothing written.
TEST_P(SymlinkSave, LinksInASharedStickyFolderAreFollowedOnlyAsTheKernelWould) {
    if (geteuid() != 0) GTEST_SKIP() << "needs links and folders of other users: run as root";
    constexpr uid_t kNobody = 65534;  // the victim in the unprivileged cases
    constexpr uid_t kOther = 65533;   // a third user: the attacker
    const fs::path victim = root_ / "home" / "bashrc";
    fs::create_directories(victim.parent_path());
    ASSERT_EQ(chown(victim.parent_path().c_str(), kNobody, kNobody), 0);
    const auto makeFolder = [&](const char *name, mode_t mode, uid_t owner) {
        const fs::path folder = root_ / name;
        fs::create_directory(folder);
        EXPECT_EQ(chown(folder.c_str(), owner, owner), 0);
        EXPECT_EQ(chmod(folder.c_str(), mode), 0);
        return folder;
    };
    const fs::path shared = makeFolder("shared", 01777, 0);            // /tmp, root's
    const fs::path usersShared = makeFolder("users", 01777, kNobody);  // sticky, nobody's own
    const fs::path open = makeFolder("open", 0777, 0);                 // not sticky
    const fs::path sticky = makeFolder("sticky", 01755, 0);            // not world-writable

    const struct {
        const char *what;
        fs::path folder;  // where the link (and, for a chain, its first link) is
        uid_t linkOwner;  // of the link that points at the victim's file
        bool chain;       // reached through a first link, root's, in the same folder
        bool asNobody;    // saved by user 65534 instead of root
        bool followed;
    } cases[] = {
        {"root's link in root's shared folder", shared, 0, false, false, true},
        {"another's link in root's shared folder", shared, kNobody, false, false, false},
        {"another's link behind root's own", shared, kNobody, true, false, false},
        {"the folder owner's link", usersShared, kNobody, false, false, true},
        {"another's link in a folder that is not sticky", open, kNobody, false, false, true},
        {"another's link in a folder only root writes", sticky, kNobody, false, false, true},
        {"the victim's own link, saved by the victim", shared, kNobody, false, true, true},
        {"an attacker's link, saved by the victim", shared, kOther, false, true, false},
        {"root's link, saved by the victim", shared, 0, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        zeb_test::writeFile(victim, kOldFile);
        ASSERT_EQ(chown(victim.c_str(), kNobody, kNobody), 0);
        const fs::path link = c.folder / "settings.ini";
        fs::create_symlink(victim, link);
        ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        fs::path path = link;
        if (c.chain) {
            path = c.folder / "first.ini";
            fs::create_symlink("settings.ini", path);
        }
        const std::vector<std::string> before = tree(root_.path());

        // 0: saved; 1: refused with -95 and errno EACCES; 2: anything else.
        const auto outcome = [&] {
            errno = 0;
            const int saved = save(path);
            return saved == 0 ? 0 : saved == INI_ERR_ACCESS_DENIED && errno == EACCES ? 1 : 2;
        };
        EXPECT_EQ(c.asNobody ? zeb_test::runUnprivileged(outcome) : outcome(), c.followed ? 0 : 1);
        EXPECT_EQ(zeb_test::readFile(victim) == kOldFile, !c.followed);
        EXPECT_EQ(tree(root_.path()), before);
        fs::remove(link);
        fs::remove(c.folder / "first.ini");
    }
}

INSTANTIATE_TEST_SUITE_P(TempKinds, SymlinkSave, zeb_test::kTempKinds, zeb_test::tempKindName);

}  // namespace
