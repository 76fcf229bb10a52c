// SPDX-License-Identifier: MIT
// The command line is read before the engine starts: the program's two options answer and end
// the run, Qt's own options pass to Qt untouched, and anything else that looks like an option
// ends the run with status 2 before a window opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEBVORNIX.h"

namespace zeb_test {
namespace {

struct Outcome {
    bool ends = false;
    int status = -99;
    std::string out, err;
};

Outcome run(std::vector<std::string> args) {
    args.insert(args.begin(), "ZEBVORNIX");
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Outcome o;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    o.ends = Proc_CmdLine(static_cast<int>(args.size()), argv.data(), &o.status);
    o.out = testing::internal::GetCapturedStdout();
    o.err = testing::internal::GetCapturedStderr();
    return o;
}

TEST(CommandLine, QtsOwnOptionsAndPlainArgumentsStartTheProgram) {
    const std::vector<std::vector<std::string>> starts = {
        {},
        {"-platform", "offscreen"},
        {"--platform", "xcb", "-display", ":1", "-session", "1234_5678"},
        {"-style=Fusion", "-reverse", "--stylesheet", "a.qss", "-qwindowtitle", "--help"},
        {"a-file", "-"},
        {"--", "--help"},
    };
    for (const auto &args : starts) {
        SCOPED_TRACE(args.empty() ? std::string("(none)") : args.front());
        const Outcome o = run(args);
        EXPECT_FALSE(o.ends) << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "");
    }
}

TEST(CommandLine, OwnOptionsAnswerAndWrongOnesEndWithStatusTwo) {
    const struct {
        std::vector<std::string> args;
        int status;
        bool printsHelp, printsVersion, complains;
    } cases[] = {
        {{"--help"}, 0, true, false, false},
        {{"-h", "--bogus"}, 0, true, false, false},  // the first word decides
        {{"--version"}, 0, false, true, false},
        {{"--bogus"}, 2, false, false, true},
        {{"-x"}, 2, false, false, true},
        {{"-session"}, 2, false, false, true},  // Qt's option without its value
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.front());
        const Outcome o = run(c.args);
        EXPECT_TRUE(o.ends);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out.find(reinterpret_cast<const char *>(u8"사용법: ZEBVORNIX")) == 0,
                  c.printsHelp)
            << o.out;
        const bool versionLine =
            o.out.starts_with("ZEBVORNIX v") && o.out.find('\n') == o.out.size() - 1;
        EXPECT_EQ(versionLine, c.printsVersion) << o.out;
        EXPECT_EQ(o.err.find("'" + c.args.front() + "'") != std::string::npos, c.complains)
            << o.err;
    }
}

}  // namespace
}  // namespace zeb_test
