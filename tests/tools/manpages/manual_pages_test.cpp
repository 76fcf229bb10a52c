// SPDX-License-Identifier: MIT
// The manual pages this build made: every function the libraries export is on its library's
// page and is a name of it, and each page reads cleanly through man(1) as Debian's checks read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "process.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = ZEB_TEST_SOURCE_DIR;
const fs::path kBuild = ZEB_TEST_BINARY_DIR;

std::string readText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names a linker version script exports: those of its global part.
std::vector<std::string> exported(const fs::path &versionScript) {
    const std::string text = readText(versionScript);
    const std::string global = text.substr(0, text.find("local:"));
    std::vector<std::string> names;
    const std::regex name(R"(^\s+([A-Za-z_][A-Za-z_0-9]*);)", std::regex::multiline);
    for (auto it = std::sregex_iterator(global.begin(), global.end(), name);
         it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

struct Library {
    const char *page;
    fs::path versionScript;
};

const Library kLibraries[] = {{"zeblib", kSource / "lib/ZebLib.map"},
                              {"rte", kSource / "platform/rte.map"}};

TEST(ManualPages, EveryExportedFunctionIsOnItsLibrarysPageAndNamesIt) {
    for (const Library &lib : kLibraries) {
        const std::vector<std::string> names = exported(lib.versionScript);
        ASSERT_GT(names.size(), 40u) << lib.versionScript;
        const std::string page = readText(kBuild / "docs/man" / (std::string(lib.page) + ".3"));
        for (const std::string &name : names) {
            // The prototype, in bold, at the head of its contract.
            const std::regex declared("\\n\\\\fB[^\\n]*[ *]" + name + "\\(");
            EXPECT_TRUE(std::regex_search(page, declared)) << name << " is not on " << lib.page;
            const fs::path link = kBuild / "man/man3" / (name + ".3.gz");
            EXPECT_TRUE(fs::is_symlink(link)) << link;
            if (fs::is_symlink(link)) {
                EXPECT_EQ(fs::read_symlink(link), std::string(lib.page) + ".3.gz");
            }
        }
    }
}

TEST(ManualPages, EachPageFormatsWithoutWarningsAndHasAName) {
    const fs::path pages[] = {kBuild / "man/man3/zeblib.3.gz", kBuild / "man/man3/rte.3.gz",
                              kBuild / "man/man5/zebpanel.5.gz"};
    zeb_test::ProcessOptions options;
    options.env = {{"LC_ALL", "C.UTF-8"}, {"MANWIDTH", "80"}, {"MANROFFSEQ", ""}};
    for (const fs::path &page : pages) {
        const zeb_test::ProcessResult formatted = zeb_test::runProcess(
            {"man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page.string()}, options);
        EXPECT_EQ(formatted.exitStatus, 0) << page;
        EXPECT_EQ(formatted.err, "") << page;
        // What whatis and apropos will index: "name - description".
        const zeb_test::ProcessResult name = zeb_test::runProcess({"lexgrog", page.string()});
        EXPECT_EQ(name.exitStatus, 0) << page << name.out << name.err;
        const std::string stem = page.stem().stem().string();
        EXPECT_NE(name.out.find("\"" + stem + " - "), std::string::npos) << name.out;
    }
}

}  // namespace
