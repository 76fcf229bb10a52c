// SPDX-License-Identifier: MIT
// The program as the zebvornix package installed it, used by an ordinary user with a fresh HOME
// on a desktop (Xvfb and openbox): what the user types is kept in ~/.config/zebvornix and comes
// back at the next start, and an administrator's defaults in /etc/xdg/zebvornix are honoured.
// Runs only after the packages were installed (the CTest fixture of tests/package).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "desktop_session.h"
#include "environment.h"
#include "ini_text.h"
#include "program_under_test.h"

namespace zeb_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char *kInstalledProgram = "/usr/bin/ZEBVORNIX";
constexpr int kPanelHeight = 459;  // the main panel's client height, without its menu bar

std::string readText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class InstalledProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kInstalledProgram)) << "the zebvornix package is not installed";
        ASSERT_TRUE(session_.ok()) << "no X session; logs in " << session_.logDirectory();
        // The unprivileged user reaches its HOME below the test's folder.
        fs::permissions(root_.path(), fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
        fs::create_directory(root_ / "program");
        program_ =
            std::make_unique<ProgramUnderTest>(session_, root_ / "program", kInstalledProgram);
        // The machine's own variables must not choose other folders.
        program_->setEnvironment("XDG_CONFIG_HOME", std::nullopt);
        program_->setEnvironment("XDG_CONFIG_DIRS", std::nullopt);
    }

    // A user, not root: root would be allowed to write beside the program.
    static RunAs user() { return ::geteuid() == 0 ? RunAs::Nobody : RunAs::Self; }
    fs::path userFile() const { return root_ / "home" / ".config" / "zebvornix" / "ZEBVORNIX.ini"; }
    int menuBarHeight(const std::string &window) const {
        return session_.geometry(window).value_or(WindowGeometry{}).height - kPanelHeight;
    }

    XSession session_;
    TempDir root_;
    std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(InstalledProgram, KeepsWhatTheUserTypedInTheConfigFolderForTheNextStart) {
    auto window = program_->start(user());
    ASSERT_TRUE(window.has_value()) << program_->log();
    session_.click(*window, 260, 303 + menuBarHeight(*window));  // the text field
    session_.type(*window, "from the package");
    session_.key(*window, "Return");
    auto status = program_->closeAndConfirm();
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(status->code, 0) << program_->log();

    const std::string saved = readText(userFile());
    EXPECT_EQ(iniValue(saved, "General", "strSTRING"), "from the package") << userFile();
    struct stat folder {};
    ASSERT_EQ(::stat(userFile().parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u) << "the settings folder should be the user's alone";

    // The second run loads the text into its field and, at exit, saves what the field holds:
    // a text it did not load would come back empty.
    window = program_->start(user());
    ASSERT_TRUE(window.has_value()) << program_->log();
    status = program_->closeAndConfirm();
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(status->code, 0) << program_->log();
    EXPECT_EQ(iniValue(readText(userFile()), "General", "strSTRING"), "from the package");
}

// A defaults file in the system's configuration folder, as an administrator would ship it.
class SystemDefaultsFile {
public:
    explicit SystemDefaultsFile(const std::string &text) {
        fs::create_directories(folder_);
        std::ofstream(folder_ / "ZEBVORNIX_default.ini", std::ios::binary) << text;
        fs::permissions(folder_ / "ZEBVORNIX_default.ini",
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
    }
    ~SystemDefaultsFile() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    SystemDefaultsFile(const SystemDefaultsFile &) = delete;
    SystemDefaultsFile &operator=(const SystemDefaultsFile &) = delete;

private:
    fs::path folder_ = "/etc/xdg/zebvornix";
};

TEST_F(InstalledProgram, HonoursTheAdministratorsDefaults) {
    ASSERT_EQ(::geteuid(), 0u) << "writing /etc/xdg needs root";
    const SystemDefaultsFile defaults(
        "[Environment]\r\nposPANEL.top = 240\r\nposPANEL.left = 310\r\n\r\n"
        "[Option]\r\nchkConfirmExit = 0\r\n\r\n");
    const auto window = program_->start(user());
    ASSERT_TRUE(window.has_value()) << program_->log();
    const auto where = session_.geometry(*window);
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(where->left, 310);
    EXPECT_EQ(where->top, 240);
    // The defaults switched the exit question off: the close box ends the program at once.
    session_.closeBox(*window);
    const auto status = program_->waitExit(10s);
    ASSERT_TRUE(status.has_value()) << "the close box did not end the program";
    EXPECT_EQ(status->code, 0) << program_->log();
    EXPECT_EQ(iniValue(readText(userFile()), "Option", "chkConfirmExit"), "0");
}

}  // namespace
}  // namespace zeb_test
