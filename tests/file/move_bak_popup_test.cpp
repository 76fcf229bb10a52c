// SPDX-License-Identifier: MIT
// ZEB_File_MoveBak asking, in a real modal box, before it replaces an existing backup.
#include <ZebLib.h>
#include <gtest/gtest.h>

#include "file_fixture.h"
#include "popup_answer.h"
#include "utf8.h"

namespace {

class MoveBakQuestion : public zeb_test::FileFixture {
protected:
    void SetUp() override {
        writeFile("설정.ini", "new");
        writeFile("설정.ini.bak", "old");
    }
    // The question names the backup; on this system its whole path is the "file name".
    std::string expectedQuestion() const {
        return tmp.str() + zeb_test::utf8(u8"/설정.ini.bak 라는 파일이 존재합니다. 덮어쓸까요?");
    }
};

TEST_F(MoveBakQuestion, YesReplacesTheBackup) {
    const zeb_test::SeenPopup &seen = zeb_test::answerNextPopup(zeb_test::Answer::Yes);
    EXPECT_EQ(ZEB_File_MoveBak(at("설정.ini").c_str(), 0), 1);
    ASSERT_TRUE(seen.answered);
    EXPECT_EQ(seen.title, zeb_test::utf8(u8"질문"));
    EXPECT_EQ(seen.text, expectedQuestion());
    EXPECT_EQ(readFile("설정.ini"), "<missing>");
    EXPECT_EQ(readFile("설정.ini.bak"), "new");
}

TEST_F(MoveBakQuestion, NoLeavesBothFilesUntouched) {
    const zeb_test::SeenPopup &seen = zeb_test::answerNextPopup(zeb_test::Answer::No);
    EXPECT_EQ(ZEB_File_MoveBak(at("설정.ini").c_str(), 0), 0);
    ASSERT_TRUE(seen.answered);
    EXPECT_EQ(readFile("설정.ini"), "new");
    EXPECT_EQ(readFile("설정.ini.bak"), "old");
}

// The question is a working text of 259 bytes: a long backup name is cut so that the fixed
// part of the question (36 bytes) still fits, and never inside a two-byte character.
TEST_F(MoveBakQuestion, CutsALongNameAtACharacterBoundary) {
    constexpr std::size_t kNameRoom = 259 - 36;
    const std::size_t dirLength = tmp.str().size() + 1;
    // Place the Korean so that the cut at kNameRoom bytes falls inside a character.
    const std::string lead = (kNameRoom - dirLength) % 2 == 0 ? "x" : "";
    std::string name = lead;
    for (int i = 0; i < 110; ++i) {
        name += "가";
    }
    writeFile(name, "new");
    writeFile(name + ".bak", "old");
    const std::size_t keptCharacters = (kNameRoom - 1 - dirLength - lead.size()) / 2;
    std::string shown = tmp.str() + "/" + lead;
    for (std::size_t i = 0; i < keptCharacters; ++i) shown += zeb_test::utf8(u8"가");

    const zeb_test::SeenPopup &seen = zeb_test::answerNextPopup(zeb_test::Answer::No);
    EXPECT_EQ(ZEB_File_MoveBak(at(name).c_str(), 0), 0);
    ASSERT_TRUE(seen.answered);
    EXPECT_EQ(seen.text, shown + zeb_test::utf8(u8" 라는 파일이 존재합니다. 덮어쓸까요?"));
    EXPECT_EQ(readFile(name), "new");
    EXPECT_EQ(readFile(name + ".bak"), "old");
}

}  // namespace
