// SPDX-License-Identifier: MIT
// Settings changed with zebini are what the program reads at its next start, and what the
// program saves reads back through zebini: the two share one file format, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rte.h>

#include "app_fixture.h"
#include "process.h"

namespace zeb_test {
namespace {

// Runs the zebini binary with the given arguments and returns its result; LC_ALL is pinned to
// C.UTF-8 so the run does not depend on the caller's locale.
ProcessResult zebini(const std::vector<std::string> &args) {
    std::vector<std::string> argv{ZEBINI_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessOptions options;
    options.env["LC_ALL"] = "C.UTF-8";
    return runProcess(argv, options);
}

using ZebiniReadBack = AppTest;

TEST_F(ZebiniReadBack, TheProgramReadsWhatZebiniSetAndZebiniReadsWhatTheProgramSaved) {
    const std::string file = settingsPath(ZEBVORNIX_INI_USER_FILE).string();
    // Non-ASCII text with embedded double quotes and a backslash, so the value must survive
    // whatever quoting the shared file format uses, both when zebini writes it and when the
    // program reads it.
    const std::string text = utf8(u8"관리자가 정한 문장 \"인용\" \\ 끝");
    const std::vector<std::vector<std::string>> sets = {
        {"set", file, "General", "strSTRING", text},
        {"set", file, "General", "bsPower", "1"},
        {"set", file, "Environment", "posPANEL.top", "200"},
        {"set", file, "Option", "numOptTime", "2.5"},
        {"set", file, "Option", "chkConfirmExit", "0"},
    };
    for (const auto &args : sets) {
        const ProcessResult r = zebini(args);
        // ASSERT stops at the first set that fails, naming its key (args[3]) and zebini's error
        // output.
        ASSERT_EQ(r.exitStatus, 0) << args[3] << ": " << r.err;
    }

    // After preInit every value set through zebini must be visible to the program, in its globals
    // and in its panel controls; bsPower at 1 must also show on the power LED.
    ASSERT_TRUE(preInit());
    EXPECT_STREQ(glovar.strSTRING, "관리자가 정한 문장 \"인용\" \\ 끝");
    EXPECT_EQ(ctrlText(glovar.panelMain, PANEL_strSTRING), "관리자가 정한 문장 \"인용\" \\ 끝");
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_bsPower), 1);
    EXPECT_EQ(ctrlInt(glovar.panelMain, PANEL_LED_Power), 1);
    EXPECT_EQ(panelInt(glovar.panelMain, ATTR_TOP), 200);
    EXPECT_DOUBLE_EQ(ctrlDouble(glovar.panelOption, PNLOption_numOptTime), 2.5);
    EXPECT_EQ(glovar.chkConfirmExit, 0);

    SetCtrlVal(glovar.panelMain, PANEL_strSTRING, "프로그램이 바꾼 값");
    // The control's callback is called as on a commit so the new text reaches the program, and
    // finish() must then have saved it, because zebini reads it back from the file.
    strSTRING(glovar.panelMain, PANEL_strSTRING, EVENT_COMMIT, nullptr, 0, 0);
    finish();
    const ProcessResult got = zebini({"get", file, "General", "strSTRING"});
    EXPECT_EQ(got.exitStatus, 0) << got.err;
    // zebini get prints the value followed by one newline.
    EXPECT_EQ(got.out, utf8(u8"프로그램이 바꾼 값\n"));
    const ProcessResult check = zebini({"check", file});
    EXPECT_EQ(check.exitStatus, 0) << check.out;
}

}  // namespace
}  // namespace zeb_test
