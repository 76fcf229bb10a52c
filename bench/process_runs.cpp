// SPDX-License-Identifier: MIT
// process_runs.cpp - see process_runs.h.
#include "process_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

// The inherited environment is copied into the child's environment in outputOf.
extern char **environ;

namespace zeb_bench {

// Builds the child's environment with the extra entries first and this process's entries after
// them, so LD_TRACE_LOADED_OBJECTS=1 comes ahead of the rest.
std::optional<std::string> outputOf(const std::vector<std::string> &args,
                                    const std::vector<std::string> &extraEnvironment) {
    std::vector<char *> envp;
    for (const std::string &e : extraEnvironment) envp.push_back(const_cast<char *>(e.c_str()));
    for (char **e = environ; *e != nullptr; ++e) envp.push_back(*e);
    envp.push_back(nullptr);
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2];
    // Both ends are close-on-exec. The write end reaches the child only as its stdout, through
    // dup2.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    pid_t child = 0;
    // posix_spawn does not search PATH, so args[0] must be a path to the program.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end before reading. Otherwise read would never see end of file.
    close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    // Reading until end of file before waitpid keeps a child that prints more than the pipe holds
    // from blocking forever.
    if (spawned == 0)
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    waitpid(child, &status, 0);
    // A signal or a non-zero exit gives nothing, even if output was collected.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

// Each report line fills one Run, for example "2 1 4.5 3.2 1800 12345" goes to runs[2]. Parsing
// stops at the first line that does not fit, and an index at or past `programs` is dropped.
std::vector<std::vector<Run>> runsOf(const std::string &report, std::size_t programs) {
    std::vector<std::vector<Run>> runs(programs);
    std::istringstream lines(report);
    std::size_t index = 0;
    for (Run r; lines >> index >> r.ok >> r.wallMs >> r.cpuMs >> r.peakKiB >> r.output;)
        if (index < programs) runs[index].push_back(r);
    return runs;
}

// Each figure is a separate median, so wall, CPU and peak may come from different runs. An empty
// list gives zeros.
Figures figuresOf(const std::vector<Run> &runs) {
    std::vector<double> wall, cpu;
    std::vector<long> peak;
    for (const Run &r : runs) {
        wall.push_back(r.wallMs);
        cpu.push_back(r.cpuMs);
        peak.push_back(r.peakKiB);
    }
    return Figures{median(wall), median(cpu), median(peak)};
}

}  // namespace zeb_bench
