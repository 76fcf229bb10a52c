// SPDX-License-Identifier: MIT
// A save that cannot be done is told to the user in a message box, with the file or folder and
// the system's reason, on Apply and at exit alike; the program goes on, and nothing is written
// in place of what could not be saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <rte.h>

#include "ZEBVORNIX_u_SettingsPlace.h"
#include "app_fixture.h"
#include "environment.h"
#include "popup_answer.h"

namespace zeb_test {
namespace {

namespace fs = std::filesystem;

class SettingsSave : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(preInit());
        DisplayPanel(glovar.panelMain);
    }
    void TearDown() override {
        zebvornix::currentSettingsPlace() = {};
        AppTest::TearDown();
    }
    // The user file is to be at `file`, in a folder of the user's made below `kept`.
    static void placeUserFile(const fs::path &file, const fs::path &kept) {
        zebvornix::SettingsPlace &place = zebvornix::currentSettingsPlace();
        place = {};
        place.folder = file.parent_path().string();
        place.keptFolder = kept.string();
        place.userFile = file.string();
        std::snprintf(glovar.ini.IniPathUser, sizeof glovar.ini.IniPathUser, "%s", file.c_str());
    }

    TempDir dir_;
};

TEST_F(SettingsSave, FailureIsToldWithThePathAndTheReasonOnApplyAndAtExit) {
    const fs::path file = dir_ / "a-file";
    std::ofstream(file) << "not a folder";
    const struct {
        const char *name;
        void (*place)(const TempDir &dir);
        std::string says;  // UTF-8
    } cases[] = {
        {"a folder where the file should be",
         [](const TempDir &dir) {
             fs::create_directory(dir / "ZEBVORNIX.ini");
             placeUserFile(dir / "ZEBVORNIX.ini", dir.path());
         },
         utf8(u8"파일: ") + (dir_ / "ZEBVORNIX.ini").string() + utf8(u8"\n이유: Is a directory")},
        {"a file where the folder should be",
         [](const TempDir &dir) {
             placeUserFile(dir / "a-file" / "zebvornix" / "ZEBVORNIX.ini", dir.path());
         },
         utf8(u8"폴더: ") + file.string() + utf8(u8"\n이유: Not a directory")},
        // File names are UTF-8 on this system: the CP949 box shows a Korean folder as it is.
        {"a folder where the file should be, in a folder of a Korean name",
         [](const TempDir &dir) {
             fs::create_directories(dir / utf8(u8"내 설정") / "ZEBVORNIX.ini");
             placeUserFile(dir / utf8(u8"내 설정") / "ZEBVORNIX.ini", dir.path());
         },
         utf8(u8"파일: ") + (dir_ / utf8(u8"내 설정") / "ZEBVORNIX.ini").string() +
             utf8(u8"\n이유: Is a directory")},
        {"no folder at all",
         [](const TempDir &) {
             zebvornix::currentSettingsPlace() = {};
             zebvornix::currentSettingsPlace().missing = zebvornix::NoUserFile::NoHome;
             glovar.ini.IniPathUser[0] = '\0';
         },
         utf8(u8"이유: 설정 폴더가 없습니다 (HOME도 XDG_CONFIG_HOME도")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.place(dir_);
        SetCtrlVal(glovar.panelOption, PNLOption_chkOpt1, 1);

        const SeenPopup &onApply = answerNextPopup(Answer::Ok);
        cmdSetApply(glovar.panelOption, PNLOption_cmdSetApply, EVENT_COMMIT, nullptr, 0, 0);
        ASSERT_TRUE(onApply.answered) << "Apply did not tell";
        EXPECT_EQ(onApply.title, utf8(u8"에러"));
        EXPECT_EQ(onApply.text.find(utf8(u8"설정을 저장하지 못했습니다.\n")), 0u) << onApply.text;
        EXPECT_NE(onApply.text.find(c.says), std::string::npos) << onApply.text;
        EXPECT_EQ(glovar.chkOpt1, 1) << "the option stays in force for this run";
        glovar.chkOpt1 = 0;
    }

    // At exit: told once more, and the shutdown goes on to its end.
    const SeenPopup &atExit = answerNextPopup(Answer::Ok);
    finish();
    EXPECT_TRUE(atExit.answered);
    EXPECT_EQ(atExit.title, utf8(u8"에러"));
    EXPECT_EQ(glovar.ini.numMax, 0) << "the registry was not released";
    EXPECT_TRUE(fs::is_directory(dir_ / "ZEBVORNIX.ini"));
    EXPECT_FALSE(fs::exists(dir_ / "a-file" / "zebvornix"));
}

TEST_F(SettingsSave, AMissingUserFolderIsMadeAndTheSaveSaysNothing) {
    const fs::path file = dir_ / "config" / "zebvornix" / "ZEBVORNIX.ini";
    placeUserFile(file, dir_.path());
    EXPECT_EQ(Proc_INI_Save(), 1);
    std::ifstream in(file, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(iniValue(saved, "Option", "chkConfirmExit"), "1") << saved;
}

}  // namespace
}  // namespace zeb_test
