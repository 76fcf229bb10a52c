// SPDX-License-Identifier: MIT
// ZEB_File_MoveBak in a program without a display: the engine answers the consent question no.
// (Compiled without CP949 literals: the standard headers that running a process needs hold
// characters CP949 lacks.)
#include <gtest/gtest.h>
#include <string>

#include "file_fixture.h"
#include "process.h"
#include "utf8.h"

namespace {

// Without a display the engine answers the question no and writes it to standard error; a
// call that has nothing to ask writes nothing.
class MoveBakHeadless : public zeb_test::FileFixture {
protected:
    zeb_test::ProcessResult moveBak(const std::string &path, int flagOverwrite) const {
        zeb_test::ProcessOptions options;
        options.env = {{"DISPLAY", std::nullopt},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       {"QT_QPA_PLATFORM", std::nullopt}};
        return zeb_test::runProcess(
            {(zeb_test::selfDirectory() / "file_move_bak_headless").string(), path,
             std::to_string(flagOverwrite)},
            options);
    }
};

TEST_F(MoveBakHeadless, AQuestionAnsweredNoChangesNothing) {
    writeFile("a.ini", "new");
    writeFile("a.ini.bak", "old");
    const auto run = moveBak(at("a.ini"), 0);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "0\n");
    // On this system the whole path is the backup's "file name": the backslash separates.
    const std::string question =
        at("a.ini.bak") + zeb_test::utf8(u8" 라는 파일이 존재합니다. 덮어쓸까요?");
    EXPECT_NE(run.err.find(zeb_test::utf8(u8"질문: ") + question), std::string::npos) << run.err;
    EXPECT_EQ(readFile("a.ini"), "new");
    EXPECT_EQ(readFile("a.ini.bak"), "old");
}

TEST_F(MoveBakHeadless, AsksNothingWhenThereIsNothingToReplace) {
    writeFile("b.ini", "new");
    struct Case {
        std::string path;
        std::string out;
    };
    for (const Case &c : {Case{at("missing.ini"), "2\n"}, Case{at("b.ini"), "1\n"}}) {
        SCOPED_TRACE(c.path);
        const auto run = moveBak(c.path, 0);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(readFile("b.ini.bak"), "new");
}

}  // namespace
