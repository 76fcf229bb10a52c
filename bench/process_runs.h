// SPDX-License-Identifier: MIT
// process_runs.h - programs measured as whole processes: they are started by ini_process_spawn
// (a small static program, so that each one's peak size is its own; see there), and its report
// is read back here into runs and their medians.
#ifndef ZEB_BENCH_PROCESS_RUNS_H
#define ZEB_BENCH_PROCESS_RUNS_H

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zeb_bench {

// One run as ini_process_spawn reports it.
struct Run {
    bool ok = false;
    double wallMs = 0;
    double cpuMs = 0;
    long peakKiB = 0;
    std::string output;  // the first line it printed, "-" for none
};

// Runs `args` to its end, with `extraEnvironment` added to this process's environment, and
// returns what it printed, or nothing when it failed.
std::optional<std::string> outputOf(const std::vector<std::string> &args,
                                    const std::vector<std::string> &extraEnvironment = {});

// ini_process_spawn's report: the runs of each of `programs` programs, by their index.
std::vector<std::vector<Run>> runsOf(const std::string &report, std::size_t programs);

template <typename T>
T median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The medians of a program's runs.
struct Figures {
    double wall = 0;
    double cpu = 0;
    long peak = 0;
};
Figures figuresOf(const std::vector<Run> &runs);

// Removes a folder however the benchmark ends.
struct RemovedAtEnd {
    std::filesystem::path path;
    ~RemovedAtEnd() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace zeb_bench

#endif
