// SPDX-License-Identifier: MIT
// app_startup_watch.cpp - starts a window program and measures it from outside, the same way
// for ZEBVORNIX and for its peer: seconds from exec to the map of its window whose name begins
// with a given text, its peak resident memory (VmHWM) once it has settled, and optionally the
// share of one core it uses while idle.
//
// usage: bench_app_watch TITLE_PREFIX SETTLE_SECONDS IDLE_SECONDS -- PROGRAM [ARGS...]
// prints: mapped_s=<s> peak_rss_kb=<kB> idle_cpu_percent=<%> (the last only when IDLE > 0)
// Run it on an X server without a window manager, so top-level windows are the root's children.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long readPeakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// User plus system time of the process, in clock ticks.
long long readCpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');  // the command name may hold blanks
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {  // field 3 is the state
        if (i == 14) utime = std::stoll(field);
        if (i == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return utime + stime;
}

bool nameStartsWith(Display *display, Window window, const char *prefix) {
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || name == nullptr) return false;
    const bool match = std::strncmp(name, prefix, std::strlen(prefix)) == 0;
    XFree(name);
    return match;
}

}  // namespace

int main(int argc, char *argv[]) {
    if (argc < 6 || std::strcmp(argv[4], "--") != 0) {
        std::fprintf(stderr, "usage: %s TITLE_PREFIX SETTLE_S IDLE_S -- PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    const char *prefix = argv[1];
    const double settle = std::atof(argv[2]);
    const double idle = std::atof(argv[3]);

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("no X display\n", stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[5], argv + 5);
        _exit(127);
    }

    double mapped = -1;
    const int fd = ConnectionNumber(display);
    while (mapped < 0 && Clock::now() - start < std::chrono::seconds(30)) {
        if (XPending(display) == 0) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            timeval wait{0, 100000};
            select(fd + 1, &set, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && nameStartsWith(display, event.xmap.window, prefix)) {
            mapped = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }

    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    double idlePercent = -1;
    if (idle > 0) {
        const long long before = readCpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(idle));
        const long long after = readCpuTicks(pid);
        idlePercent = 100.0 * static_cast<double>(after - before) /
                      (idle * static_cast<double>(sysconf(_SC_CLK_TCK)));
    }
    const long peak = readPeakRssKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);

    if (mapped < 0) {
        std::fprintf(stderr, "no window named \"%s...\" was mapped\n", prefix);
        return 1;
    }
    std::printf("mapped_s=%.4f peak_rss_kb=%ld", mapped, peak);
    if (idle > 0) std::printf(" idle_cpu_percent=%.3f", idlePercent);
    std::printf("\n");
    return 0;
}
