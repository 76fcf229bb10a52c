// SPDX-License-Identifier: MIT
#include "program_under_test.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace zeb_test {

namespace fs = std::filesystem;

namespace {
// Runs the program as a child process on the session. The two-argument constructor first copies
// ZEBVORNIX_BINARY into the directory, replacing any earlier copy. `launch` builds the child's
// environment from three sources: the session's variables, a private HOME beside the directory,
// and the extra variables. It can run the child under uid 65534 through setpriv, and logs to
// program.log beside the directory. `waitForMainWindow` records the main window in `mainWindow_`,
// and `closeAndConfirm` later closes that window, so a start must come first. Window lookups are
// filtered by the current child's pid.
constexpr uid_t kNobody = 65534;
// Anchored at both ends with escaped dots, so only this exact title matches, not a longer one that
// merely contains it.
constexpr const char *kMainTitle = "^ZEBVORNIX v1\\.0\\.001$";
}  // namespace

ProgramUnderTest::ProgramUnderTest(const XSession &session, fs::path directory)
    : session_(session), directory_(std::move(directory)), program_(directory_ / "ZEBVORNIX") {
    fs::copy_file(ZEBVORNIX_BINARY, program_, fs::copy_options::overwrite_existing);
}

ProgramUnderTest::ProgramUnderTest(const XSession &session, fs::path directory, fs::path program)
    : session_(session), directory_(std::move(directory)), program_(std::move(program)) {}

std::optional<std::string> ProgramUnderTest::start(RunAs user) {
    if (!launch(user)) return std::nullopt;
    return waitForMainWindow();
}

bool ProgramUnderTest::launch(RunAs user) {
    // Cleared so that a failed start never leaves the previous run's window for `closeAndConfirm`
    // to close.
    mainWindow_.clear();
    const fs::path home = directory_.parent_path() / "home";
    fs::create_directories(home);
    // Replaces the mode with owner-only access (0700), as a runtime directory requires, and HOME
    // uses the same directory.
    fs::permissions(home, fs::perms::owner_all);
    auto env = session_.environment();
    env["HOME"] = home.string();
    env["XDG_RUNTIME_DIR"] = home.string();
    // Applied last so that these override both the session's variables and HOME. A nullopt value
    // stands for removal, as `setEnvironment` documents.
    for (const auto &[name, value] : extraEnvironment_) env[name] = value;
    std::vector<std::string> argv{program_.string()};
    if (user == RunAs::Nobody) {
        // Root writes everywhere; a directory that is read-only for the program needs another
        // user. setpriv replaces itself by the program, so the pid stays the program's.
        if (::chown(home.c_str(), kNobody, kNobody) != 0) return false;
        // The command line becomes "setpriv --reuid=65534 --regid=65534 --clear-groups --
        // <program>", using the same id that HOME was just given to.
        argv.insert(argv.begin(),
                    {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    }
    return process_.start(argv, env, directory_.parent_path() / "program.log");
}

std::optional<std::string> ProgramUnderTest::waitForMainWindow() {
    const pid_t pid = process_.pid();
    const bool up = waitFor(
        [&] {
            const auto main = session_.windows(pid, kMainTitle);
            // A main window alone is not enough: while any window of the process has a title
            // beginning "During", the poll reports false and tries again, for up to 30 s.
            if (main.empty() || !session_.windows(pid, "^During").empty()) return false;
            mainWindow_ = main.front();
            return true;
        },
        std::chrono::seconds(30));
    // On timeout `mainWindow_` stays empty, because it is assigned only on the success branch.
    if (!up) return std::nullopt;
    return mainWindow_;
}

std::optional<std::string> ProgramUnderTest::window(const std::string &titleRegex,
                                                    std::chrono::milliseconds wait) const {
    std::optional<std::string> found;
    waitFor(
        [&] {
            const auto boxes = session_.windows(process_.pid(), titleRegex);
            if (!boxes.empty()) found = boxes.front();
            return found.has_value();
        },
        wait);
    return found;
}

std::optional<ExitStatus> ProgramUnderTest::closeAndConfirm() {
    session_.closeBox(mainWindow_);
    // When no question appears within 10 s, nothing is pressed and the exit is simply awaited for
    // up to 20 s.
    if (const auto box = question(std::chrono::seconds(10))) session_.key(*box, "Return");
    return process_.waitExit(std::chrono::seconds(20));
}

std::vector<fs::path> ProgramUnderTest::keptDamagedFiles() const {
    std::vector<fs::path> kept;
    // Only the top level of the directory is searched, not its subdirectories.
    for (const auto &entry : fs::directory_iterator(directory_))
        if (entry.path().filename().string().starts_with("ZEBVORNIX.ini.damaged-"))
            kept.push_back(entry.path());
    return kept;
}

std::string ProgramUnderTest::readFile(const std::string &name) const {
    // "program.log" is special-cased because `launch` writes it beside the directory rather than
    // inside it. A file that cannot be opened reads as an empty string.
    const fs::path path = name == "program.log" ? directory_.parent_path() / name : file(name);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace zeb_test
