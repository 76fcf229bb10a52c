// SPDX-License-Identifier: MIT
// GetFileAttrs, MakeDir, RenameFile and RTE_DeleteFile.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "environment.h"
#include "rte.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path &path, const std::string &content) {
    // Binary mode keeps the content byte for byte; the stream creates the file or truncates an
    // existing one.
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UtilFiles : public ::testing::Test {
protected:
    // Each entry covers one kind: a plain file, a read-only file, a dot-named file, a directory
    // and a dot-named directory.
    void SetUp() override {
        writeFile(tmp / "plain.txt", "plain");
        writeFile(tmp / "readonly.txt", "ro");
        // Mode 0440 clears every write bit; the read-only attribute is read from this mode.
        fs::permissions(tmp / "readonly.txt", fs::perms::owner_read | fs::perms::group_read);
        writeFile(tmp / ".hidden", "h");
        fs::create_directory(tmp / "dir");
        fs::create_directory(tmp / ".config");
    }
    // The name is appended as given, so a trailing slash or ".." stays in the path.
    std::string at(const std::string &name) const { return (tmp / name).string(); }

    zeb_test::TempDir tmp;
};

TEST_F(UtilFiles, GetFileAttrsTellsKindAndAttributes) {
    struct Case {
        std::string path;
        int result;
        int readOnly, hidden;
    };
    // The -9 values in error rows are placeholders that the loop never compares.
    const Case cases[] = {
        {at("plain.txt"), 0, 0, 0},
        {at("readonly.txt"), 0, 1, 0},  // read-only by its mode, even for the superuser
        {at(".hidden"), 0, 0, 1},
        {at("dir"), 1, 0, 0},
        {at("dir/"), 1, 0, 0},
        {at(".config/"), 1, 0, 1},  // the name, not the trailing slash, decides
        {at("dir/.."), 1, 0, 0},    // ".." is a position, not a hidden name
        {at("missing"), RTE_ERR_FILE_NOT_FOUND, -9, -9},
        {at("plain.txt/below"), RTE_ERR_FILE_NOT_FOUND, -9, -9},
        {"/dev/null", RTE_ERR_TYPE_MISMATCH, -9, -9},  // neither file nor directory
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // -9 sentinels show whether the call wrote through each pointer.
        int readOnly = -9, system = -9, hidden = -9, archive = -9;
        EXPECT_EQ(GetFileAttrs(c.path.c_str(), &readOnly, &system, &hidden, &archive), c.result);
        // For a missing path nothing may be written; for a type mismatch the flags are not checked
        // at all.
        if (c.result < 0 && c.result != RTE_ERR_TYPE_MISMATCH) {
            EXPECT_EQ(readOnly, -9);  // nothing examined, nothing stored
            continue;
        }
        if (c.result < 0) continue;
        EXPECT_EQ(readOnly, c.readOnly);
        EXPECT_EQ(hidden, c.hidden);
        // The test expects system and archive to be 0 for every entry here.
        EXPECT_EQ(system, 0);
        EXPECT_EQ(archive, 0);
    }
}

TEST_F(UtilFiles, GetFileAttrsTakesNullFlagPointersAndRefusesANullPath) {
    // The return value still tells a file (0) from a directory (1) when no flags are requested.
    EXPECT_EQ(GetFileAttrs(at("plain.txt").c_str(), nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(GetFileAttrs(at("dir").c_str(), nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(GetFileAttrs(nullptr, nullptr, nullptr, nullptr, nullptr), RTE_ERR_INVALID_ARGUMENT);
}

TEST_F(UtilFiles, MakeDirCreatesOneDirectoryOnly) {
    EXPECT_EQ(MakeDir(at("new").c_str()), RTE_SUCCESS);
    EXPECT_TRUE(fs::is_directory(tmp / "new"));

    // Parents are not created, so a missing parent is reported and nothing is made.
    EXPECT_EQ(MakeDir(at("missing/child").c_str()), RTE_ERR_FILE_NOT_FOUND);
    EXPECT_FALSE(fs::exists(tmp / "missing"));
    // An existing directory or file gives some negative error; the file's content is checked to be
    // unchanged.
    EXPECT_LT(MakeDir(at("dir").c_str()), 0);
    EXPECT_LT(MakeDir(at("plain.txt").c_str()), 0);
    EXPECT_EQ(readFile(tmp / "plain.txt"), "plain");
    EXPECT_EQ(MakeDir(nullptr), RTE_ERR_INVALID_ARGUMENT);
}

TEST_F(UtilFiles, RenameFileMovesAndNeverReplaces) {
    EXPECT_EQ(RenameFile(at("plain.txt").c_str(), at("dir/moved.txt").c_str()), RTE_SUCCESS);
    EXPECT_FALSE(fs::exists(tmp / "plain.txt"));
    EXPECT_EQ(readFile(tmp / "dir/moved.txt"), "plain");

    // An entry of the new name stays as it was, and so does the file.
    EXPECT_LT(RenameFile(at("dir/moved.txt").c_str(), at("readonly.txt").c_str()), 0);
    // After the failed rename both the source and the target keep their content.
    EXPECT_EQ(readFile(tmp / "dir/moved.txt"), "plain");
    EXPECT_EQ(readFile(tmp / "readonly.txt"), "ro");

    EXPECT_EQ(RenameFile(at("missing").c_str(), at("other").c_str()), RTE_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(RenameFile(nullptr, at("other").c_str()), RTE_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(RenameFile(at("dir").c_str(), nullptr), RTE_ERR_INVALID_ARGUMENT);
}

TEST_F(UtilFiles, DeleteFileRemovesFilesOnly) {
    EXPECT_EQ(RTE_DeleteFile(at("plain.txt").c_str()), RTE_SUCCESS);
    EXPECT_FALSE(fs::exists(tmp / "plain.txt"));
    // Deleting the same file again reports it missing.
    EXPECT_EQ(RTE_DeleteFile(at("plain.txt").c_str()), RTE_ERR_FILE_NOT_FOUND);
    // A directory is refused and stays in place.
    EXPECT_LT(RTE_DeleteFile(at("dir").c_str()), 0);
    EXPECT_TRUE(fs::is_directory(tmp / "dir"));
    EXPECT_EQ(RTE_DeleteFile(nullptr), RTE_ERR_INVALID_ARGUMENT);
}

}  // namespace
