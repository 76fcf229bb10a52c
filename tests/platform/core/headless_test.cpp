// SPDX-License-Identifier: MIT
// Without a display the engine makes no window and never aborts: pop-ups go to standard error,
// the message returns and the question answers no. A display that is named but unreachable makes
// InitRTE fail instead of ending the process.
#include <gtest/gtest.h>

#include "process.h"

namespace {

zeb_test::ProcessResult runProbe(std::map<std::string, std::optional<std::string>> env) {
    zeb_test::ProcessOptions options;
    options.env = std::move(env);
    options.timeout = std::chrono::seconds(30);
    return zeb_test::runProcess({POPUP_PROBE}, options);
}

const std::map<std::string, std::optional<std::string>> kNoDisplay = {
    {"DISPLAY", std::nullopt},
    {"WAYLAND_DISPLAY", std::nullopt},
    {"QT_QPA_PLATFORM", std::nullopt}};

}  // namespace

TEST(Headless, PopupsWriteToStandardErrorAndConfirmAnswersNo) {
    const auto r = runProbe(kNoDisplay);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_NE(r.out.find("message=0 confirm=0"), std::string::npos) << r.out;
    // Texts reach the terminal as UTF-8.
    EXPECT_NE(r.err.find("알림: 메시지 본문"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("정보: 정말로 종료할까요?"), std::string::npos) << r.err;
}

TEST(Headless, UnreachableDisplayFailsInitialisationWithoutAborting) {
    auto env = kNoDisplay;
    env["DISPLAY"] = ":64999";  // no server there
    const auto r = runProbe(env);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exitStatus, 3) << r.out << r.err;
}
