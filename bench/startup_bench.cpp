// startup_bench - whole-process start-up of a program that uses ZebLib only for settings, dates
// and files, against a plain C program doing the same with the C library: the wall time from
// spawning to reaping the process and the process's peak resident size, median of many runs.
//
// Processes are started with posix_spawn, so the peak size is the program's own (a forked copy
// of this harness would count first). Both programs get the same settings file.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run {
    double milliseconds;
    long peakKiB;
};

bool runOnce(const std::string &program, const std::string &argument, Run &run) {
    std::vector<char *> argv{const_cast<char *>(program.c_str()),
                             const_cast<char *>(argument.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    run.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PLAIN_PROGRAM ZEBLIB_PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 301;
    char dir[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(dir)) return 1;
    const std::string settings = std::string(dir) + "/startup.ini";
    std::ofstream(settings) << "[Probe]\r\nintNumber = 42\r\n";

    struct Subject {
        const char *name;
        std::string program;
        std::vector<double> ms;
        std::vector<long> kib;
    } subjects[] = {{"plain C", argv[1], {}, {}}, {"ZebLib", argv[2], {}, {}}};
    // Interleaved, so a passing load on the machine falls on both alike.
    for (int i = 0; i < runs; ++i)
        for (auto &s : subjects) {
            Run run{};
            if (!runOnce(s.program, settings, run)) {
                std::fprintf(stderr, "%s failed\n", s.program.c_str());
                return 1;
            }
            s.ms.push_back(run.milliseconds);
            s.kib.push_back(run.peakKiB);
        }
    std::remove(settings.c_str());
    rmdir(dir);

    const double baseMs = median(subjects[0].ms);
    const long baseKiB = median(subjects[0].kib);
    std::printf("%-8s %10s %8s %10s %8s   (median of %d runs)\n", "program", "start ms", "ratio",
                "peak KiB", "ratio", runs);
    for (const auto &s : subjects)
        std::printf("%-8s %10.2f %7.2fx %10ld %7.2fx\n", s.name, median(s.ms),
                    median(s.ms) / baseMs, median(s.kib),
                    static_cast<double>(median(s.kib)) / static_cast<double>(baseKiB));
    return 0;
}
