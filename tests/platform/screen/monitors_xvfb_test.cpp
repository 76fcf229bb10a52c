// On a real X server with two monitors (the second left of and above the primary one, as
// `xrandr --setmonitor` defines them) and a window manager, a program sees both monitors in
// their places, a virtual screen that bounds them, and the manager's frame. Without any display
// the same questions fail cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "environment.h"
#include "process.h"

extern char **environ;

namespace {

// A child process ended (SIGTERM, then waited for) when the object goes.
class Child {
public:
    Child() = default;
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(Child &&other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
    Child &operator=(Child &&other) noexcept {
        std::swap(pid_, other.pid_);
        return *this;
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    explicit operator bool() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

// Starts argv[0] (looked up on PATH) with this process's environment, DISPLAY set to `display`
// when one is given.
Child spawn(std::vector<std::string> argv, const std::string &display = {},
            const posix_spawn_file_actions_t *actions = nullptr) {
    std::vector<char *> args;
    for (auto &a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::string displayVariable = "DISPLAY=" + display;
    std::vector<char *> env;
    for (char **e = environ; *e; ++e)
        if (display.empty() || std::string_view(*e).substr(0, 8) != "DISPLAY=") env.push_back(*e);
    if (!display.empty()) env.push_back(displayVariable.data());
    env.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), env.data()) != 0) return Child();
    return Child(pid);
}

// Xvfb on a display number of its own choosing (tests run in parallel), as big as both monitors.
struct XServer {
    Child process;
    std::string display;  // ":N", empty when the server did not start

    XServer() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);  // dup2 clears close-on-exec
        process = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "3200x1200x24", "-nolisten",
                         "tcp", "-noreset"},
                        {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
};

zeb_test::ProcessResult run(const std::vector<std::string> &argv, const std::string &display) {
    zeb_test::ProcessOptions options;
    options.env = {{"DISPLAY", display}, {"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", std::nullopt}};
    options.timeout = std::chrono::seconds(30);
    return zeb_test::runProcess(argv, options);
}

// The window manager is up once it answers as one.
bool windowManagerAnswers(const std::string &display) {
    for (int i = 0; i < 100; ++i) {
        if (run({"wmctrl", "-m"}, display).exitStatus == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(MonitorsOnX, TwoMonitorsAreReportedWhereTheyAre) {
    zeb_test::ensureRuntimeDir();
    XServer server;
    ASSERT_FALSE(server.display.empty()) << "Xvfb did not start";
    // The primary monitor at the origin; the second one to its left and 100 pixels higher.
    ASSERT_EQ(run({"xrandr", "--setmonitor", "*MON-A", "1920/508x1080/286+0+0", "screen"},
                  server.display).exitStatus, 0);
    ASSERT_EQ(run({"xrandr", "--setmonitor", "MON-B", "1280/338x1024/270+-1280+-100", "none"},
                  server.display).exitStatus, 0);
    const auto r = run({MONITOR_PROBE}, server.display);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    int count = 0, first = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "monitors rc=0,0 count=%d first=%d", &count, &first), 2) << r.out;
    EXPECT_EQ(count, 2);
    struct Seen {
        int id, handle, left, top, width, height, next;
    } seen[2]{};
    for (auto &m : seen) {
        std::getline(lines, line);
        ASSERT_EQ(std::sscanf(line.c_str(), "monitor id=%d handle=%d left=%d top=%d width=%d height=%d next=%d",
                              &m.id, &m.handle, &m.left, &m.top, &m.width, &m.height, &m.next), 7)
            << r.out;
    }
    EXPECT_EQ(seen[0].id, first);
    EXPECT_EQ(seen[0].next, seen[1].id);
    EXPECT_EQ(seen[1].next, 0);
    EXPECT_NE(seen[0].id, seen[1].id);
    EXPECT_NE(seen[0].handle, 0);
    // The primary monitor comes first.
    EXPECT_EQ((std::vector<int>{seen[0].left, seen[0].top, seen[0].width, seen[0].height}),
              (std::vector<int>{0, 0, 1920, 1080}));
    EXPECT_EQ((std::vector<int>{seen[1].left, seen[1].top, seen[1].width, seen[1].height}),
              (std::vector<int>{-1280, -100, 1280, 1024}));
    // The virtual screen bounds both: from (-1280, -100) to (1920, 1080).
    EXPECT_TRUE(contains(r.out, "virtual width=3200 height=1180")) << r.out;
    EXPECT_TRUE(contains(r.out, "measure rc=0,0")) << r.out;
}

TEST(MonitorsOnX, FrameIsTheWindowManagersFrame) {
    zeb_test::ensureRuntimeDir();
    XServer server;
    ASSERT_FALSE(server.display.empty()) << "Xvfb did not start";
    Child windowManager = spawn({"openbox"}, server.display);
    ASSERT_TRUE(windowManager);
    ASSERT_TRUE(windowManagerAnswers(server.display));

    const auto r = run({MONITOR_PROBE, "--frame"}, server.display);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    int border = -1, caption = -1, left = -1, top = -1, right = -1, bottom = -1;
    const auto at = r.out.find("frame ");
    ASSERT_NE(at, std::string::npos) << r.out;
    ASSERT_EQ(std::sscanf(r.out.c_str() + at, "frame border=%d caption=%d margins=%d,%d,%d,%d",
                          &border, &caption, &left, &top, &right, &bottom), 6) << r.out;
    EXPECT_GT(top, 0) << "the window manager framed the window";
    EXPECT_EQ(border, left);
    EXPECT_EQ(border + caption, top) << "border and caption make the frame above the client area";
    EXPECT_GT(caption, 0);
}

TEST(MonitorsWithoutDisplay, QuestionsFailCleanly) {
    zeb_test::ProcessOptions options;
    options.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                   {"QT_QPA_PLATFORM", std::nullopt}};
    options.timeout = std::chrono::seconds(30);
    const auto r = zeb_test::runProcess({MONITOR_PROBE}, options);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "monitors rc=-6,-6 count=0 first=0")) << r.out;
    EXPECT_TRUE(contains(r.out, "virtual width=0 height=0")) << r.out;
    // A metafont can be defined, but measuring needs the toolkit.
    EXPECT_TRUE(contains(r.out, "measure rc=0,-6")) << r.out;
}
