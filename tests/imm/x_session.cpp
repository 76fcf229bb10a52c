/*
 * Starts and ends the processes a window test runs beside it. BackgroundProcess and Xvfb both
 * build their argument and environment arrays in ExecImage before fork. In the child, each moves
 * into a process group of its own, points its standard streams at /dev/null or a log file, and
 * execs. The parent keeps the pid, and endProcessGroup ends the whole group when the object goes.
 * Xvfb also waits for the display number the server writes to a pipe, and runQuietly hands a
 * command to runProcess with a 20-second limit.
 */
#include "x_session.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "environment.h"
#include "process.h"

// The parent's variables, which every child starts from before the extra ones are laid over them.
extern char **environ;

namespace zeb_test {
namespace {

// Everything for execvpe prepared before fork: only async-signal-safe calls after it.
struct ExecImage {
    std::vector<std::string> strings;
    std::vector<char *> argv, envp;

    // Later names replace earlier ones, so `extra` wins over the inherited environment. argv and
    // envp point into `strings` only after it has stopped growing, and each ends with the null
    // that execvpe needs.
    ExecImage(const std::vector<std::string> &args, const Environment &extra) {
        Environment env;
        for (char **e = environ; *e; ++e) {
            const char *eq = std::strchr(*e, '=');
            // Entries without '=' are skipped; for a=b=c the name is a and the value is b=c.
            if (eq) env[std::string(*e, static_cast<std::size_t>(eq - *e))] = eq + 1;
        }
        for (const auto &[k, v] : extra) env[k] = v;
        strings = args;
        const std::size_t numArgs = strings.size();
        for (const auto &[k, v] : env) strings.push_back(k + "=" + v);
        for (std::size_t i = 0; i < strings.size(); ++i) {
            (i < numArgs ? argv : envp).push_back(strings[i].data());
        }
        argv.push_back(nullptr);
        envp.push_back(nullptr);
    }
};

// A negative pid signals every process in the group. After SIGTERM it waits up to 3 s for the
// leader to exit, then kills and reaps it; setting pid to -1 makes a second call do nothing.
void endProcessGroup(pid_t &pid) {
    if (pid <= 0) return;
    kill(-pid, SIGTERM);
    const bool ended = waitFor(
        [&] { return waitpid(pid, nullptr, WNOHANG) == pid; }, std::chrono::milliseconds(3000));
    if (!ended) {
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

}  // namespace

BackgroundProcess::BackgroundProcess(const std::vector<std::string> &argv,
                                     const Environment &env, const std::string &logFile) {
    if (argv.empty()) return;
    ExecImage image(argv, env);
    const std::string log = logFile.empty() ? "/dev/null" : logFile;
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (in >= 0) dup2(in, STDIN_FILENO);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execvpe(image.argv[0], image.argv.data(), image.envp.data());
        // Reached only if exec failed.
        _exit(127);
    }
    pid_ = pid;
}

BackgroundProcess::~BackgroundProcess() { stop(); }

bool BackgroundProcess::running() {
    return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

void BackgroundProcess::stop() { endProcessGroup(pid_); }

Xvfb::Xvfb(const std::string &screen) {
    int fds[2];
    // O_CLOEXEC keeps both pipe ends out of the server, except the copy that dup2 puts on
    // descriptor 3, the one -displayfd 3 names.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    ExecImage image({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp",
                     "-noreset"},
                    {});
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        dup2(fds[1], 3);  // the copy on 3 stays open across exec
        const int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execvpe(image.argv[0], image.argv.data(), image.envp.data());
        _exit(127);
    }
    // With the parent's write end closed, read returns 0 once the server exits, which ends the
    // wait early.
    close(fds[1]);
    pid_ = pid;
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // For input "7\n", display_ becomes ":7". Without a newline within 15 s, display_ stays empty
    // and started() is false.
    while (pid > 0 && number.find('\n') == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        if (poll(&pfd, 1, 100) <= 0) continue;
        char buf[32];
        const ssize_t got = read(fds[0], buf, sizeof buf);
        if (got <= 0) break;
        number.append(buf, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    const auto end = number.find('\n');
    if (end != std::string::npos && end > 0) display_ = ":" + number.substr(0, end);
}

Xvfb::~Xvfb() { endProcessGroup(pid_); }

Environment Xvfb::environment() const {
    return {{"DISPLAY", display_}, {"QT_QPA_PLATFORM", "xcb"}};
}

bool runQuietly(const std::vector<std::string> &argv, const Environment &env, std::string *out) {
    ProcessOptions options;
    for (const auto &[k, v] : env) options.env[k] = v;
    options.timeout = std::chrono::seconds(20);
    const ProcessResult result = runProcess(argv, options);
    if (out) *out = result.out;
    return result.exitStatus == 0;
}

}  // namespace zeb_test
