// SPDX-License-Identifier: MIT
// A save must survive a power cut, not only a killed process: the new text is on disk before
// the rename makes it the file, and the rename is on disk before the save returns. A kill
// cannot show that (the kernel keeps what was written), so a child that saves runs under a
// preloaded recorder of its calls, and the order of those calls is judged: writes to the new
// file, then fsync (or fdatasync) of that file, then its rename onto the target, then fsync of
// the target's directory. Files are told apart by device and inode, so any way of naming the
// new file (a named temporary file, or an unnamed one linked in at the end) is judged alike.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "environment.h"
#include "process.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

struct Call {
    std::string name;                 // write, fsync, fdatasync, rename, open, close, link
    std::vector<std::string> fields;  // what follows the name, as the recorder wrote it
};

std::vector<Call> readCalls(const fs::path &log) {
    std::vector<Call> calls;
    std::istringstream lines(zeb_test::readFile(log));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream parts(line);
        Call call;
        std::getline(parts, call.name, '\t');
        for (std::string field; std::getline(parts, field, '\t');) call.fields.push_back(field);
        calls.push_back(std::move(call));
    }
    return calls;
}

std::string fileId(const fs::path &path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "?";
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

bool isSync(const Call &call) {
    return call.name == "fsync" || call.name == "fdatasync";
}

// What is wrong with the order of `calls` for a durable save onto `target`; empty when nothing.
// Write, sync and close calls carry (descriptor, file id); a rename carries (source file id,
// source path, destination path).
std::string orderFault(const std::vector<Call> &calls, const fs::path &target,
                       const std::string &directoryId) {
    std::ptrdiff_t renamed = -1;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == "rename" && calls[i].fields.size() == 3 &&
            calls[i].fields[2] == target.string())
            renamed = static_cast<std::ptrdiff_t>(i);
    }
    if (renamed < 0) return "no rename onto the target";
    const std::string newFile = calls[renamed].fields[0];

    std::ptrdiff_t lastWrite = -1;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == "write" && calls[i].fields.at(1) == newFile) {
            if (static_cast<std::ptrdiff_t>(i) > renamed)
                return "the new file is written after its rename";
            lastWrite = static_cast<std::ptrdiff_t>(i);
        }
    }
    if (lastWrite < 0) return "the renamed file was never written";

    bool fileSynced = false;
    for (std::ptrdiff_t i = lastWrite + 1; i < renamed; ++i)
        fileSynced = fileSynced || (isSync(calls[i]) && calls[i].fields.at(1) == newFile);
    if (!fileSynced) return "the new file is not synced between its last write and its rename";

    for (std::size_t i = static_cast<std::size_t>(renamed) + 1; i < calls.size(); ++i)
        if (isSync(calls[i]) && calls[i].fields.at(1) == directoryId) return "";
    return "the directory is not synced after the rename";
}

TEST(IniDurableSave, NewTextIsSyncedBeforeTheRenameAndTheRenameAfterIt) {
    const struct {
        const char *name;
        bool targetExists;
        bool refuseTmpfile;  // the file system lacks unnamed files: the fallback is judged
    } cases[] = {
        {"replacing a file", true, false},
        {"creating a file", false, false},
        {"replacing a file without O_TMPFILE", true, true},
        {"creating a file without O_TMPFILE", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        zeb_test::TempDir dir;
        const fs::path root = fs::canonical(dir.path());
        const fs::path target = root / "settings.ini";
        const fs::path log = root / "calls.log";
        if (c.targetExists) zeb_test::writeFile(target, "[Old]\r\nk = 1\r\n\r\n");

        zeb_test::ProcessOptions options;
        options.env["LD_PRELOAD"] = ZEB_SAVE_CALL_RECORDER;
        options.env["ZEB_CALL_LOG"] = log.string();
        if (c.refuseTmpfile) options.env["ZEB_REFUSE_O_TMPFILE"] = "1";
        // A sanitized child wants its run-time first among the preloaded libraries; the
        // recorder, which is not sanitized, may come before it.
        const char *asan = std::getenv("ASAN_OPTIONS");
        options.env["ASAN_OPTIONS"] =
            std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0";
        const zeb_test::ProcessResult run =
            zeb_test::runProcess({ZEB_INI_SAVE_PROBE, target.string()}, options);
        ASSERT_EQ(run.exitStatus, 0) << run.err;

        const std::vector<Call> calls = readCalls(log);
        ASSERT_FALSE(calls.empty()) << "the recorder wrote nothing; was it preloaded?\n" << run.err;
        EXPECT_EQ(orderFault(calls, target, fileId(root)), "") << "calls of the save:\n"
                                                               << zeb_test::readFile(log);
        EXPECT_NE(zeb_test::readFile(target).find("key999 = "), std::string::npos);
    }
}

}  // namespace
