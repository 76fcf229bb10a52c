// SPDX-License-Identifier: MIT
// ini_process_bench - the INI benchmark as whole processes: for each workload size, each peer's
// program (ini_process_main.cpp) is started from scratch, sets up its settings, loads the file
// ZebLib's registry saved, prints the checksum of its variables and ends. What is timed is
// everything a user of the library waits for: exec, dynamic loading and relocation of the
// program and its libraries, static initialisation, registration, the load and the exit.
//
// The programs run in turn, round after round (ini_process_spawn starts them and reports each
// run), so that a slow spell of the shared machine hits them all; each figure is the median over
// the rounds: wall time from spawn to reaped, the child's CPU time (user and system) and its
// peak resident size. A plain C program that only starts and ends shows the floor, and a plain
// C++ one the floor of any program with the C++ run-time loaded. Files live on
// the memory file system when there is one, as in the in-process benchmark (ini_bench).
//
//   ini_process_bench          the whole table; the programs are looked up beside this one
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ini_bench_peers.h"
#include "ini_bench_workload.h"
#include "process_runs.h"

namespace fs = std::filesystem;
using namespace zeb_bench;

namespace {

// How many shared libraries the dynamic loader maps for `program` before its main runs.
int sharedLibraries(const std::string &program) {
    const auto listing = outputOf({program}, {"LD_TRACE_LOADED_OBJECTS=1"});
    if (!listing) return -1;
    int count = 0;
    std::istringstream lines(*listing);
    for (std::string line; std::getline(lines, line);)
        if (line.find("=>") != std::string::npos) ++count;
    return count;
}

struct Program {
    std::string name;
    std::string path;
    bool checked;  // prints the checksum of the variables
    std::vector<Run> runs;
};

}  // namespace

int main() {
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path dir = base / ("zeb-ini-process-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const RemovedAtEnd removed{dir};

    std::printf("%-8s %-10s %9s %9s %9s %9s %10s %9s %5s\n", "items", "program", "wall ms",
                "vs zeblib", "CPU ms", "vs zeblib", "peak KiB", "vs zeblib", "libs");
    bool allOk = true;
    // 8 settings is the size of ZEBVORNIX's own file: there start-up is nearly everything.
    for (const int count : {8, 10000, 200000}) {
        // The file every program loads is the one ZebLib's registry saves.
        const std::vector<Setting> settings = makeWorkload(count);
        const std::vector<SettingName> names = namesOf(settings);
        Variables variables(names);
        variables.fill(settings);
        const std::string file = (dir / ("settings-" + std::to_string(count) + ".ini")).string();
        {
            const auto writer = makeZebLibPeer();
            writer->prepare(names, variables);
            if (!writer->save(file)) {
                std::fprintf(stderr, "could not write %s\n", file.c_str());
                return 1;
            }
        }
        const std::string expected = std::to_string(variables.checksum());

        std::vector<Program> programs;
        programs.push_back({"plain C", (here / "ini_process_plain").string(), false, {}});
        programs.push_back({"plain C++", (here / "ini_process_plain_cxx").string(), false, {}});
        for (const char *peer : kPeerNames) {
            const std::string path =
                (here / ("ini_process_" + std::string(peer) + "_" + std::to_string(count)))
                    .string();
            programs.push_back({peer, path, true, {}});
        }
        const int rounds = count <= 10000 ? 31 : 9;
        std::vector<std::string> spawn = {(here / "ini_process_spawn").string(),
                                          std::to_string(rounds), file};
        for (const Program &p : programs) spawn.push_back(p.path);
        const std::optional<std::string> report = outputOf(spawn);
        if (!report) {
            std::fprintf(stderr, "ini_process_spawn failed\n");
            return 1;
        }
        const std::vector<std::vector<Run>> runs = runsOf(*report, programs.size());
        for (std::size_t i = 0; i < programs.size(); ++i) programs[i].runs = runs[i];
        const Figures ours =
            figuresOf(std::find_if(programs.begin(), programs.end(), [](const Program &p) {
                          return p.name == "zeblib";
                      })->runs);
        for (const Program &p : programs) {
            const bool ok =
                !p.runs.empty() && std::all_of(p.runs.begin(), p.runs.end(), [&](const Run &r) {
                    return r.ok && (!p.checked || r.output == expected);
                });
            if (!ok) {
                allOk = false;
                std::printf("%-8d %-10s %9s  (failed, or values differ from zeblib's)\n", count,
                            p.name.c_str(), "n/a");
                continue;
            }
            const Figures f = figuresOf(p.runs);
            std::printf("%-8d %-10s %9.2f %8.2fx %9.2f %8.2fx %10ld %8.2fx %5d\n", count,
                        p.name.c_str(), f.wall, f.wall / ours.wall, f.cpu, f.cpu / ours.cpu, f.peak,
                        double(f.peak) / ours.peak, sharedLibraries(p.path));
        }
    }
    std::printf(
        "Medians of 31 rounds (9 for 200000). \"vs zeblib\" is the program's figure "
        "divided by ZebLib's: above 1 means ZebLib is faster or smaller. \"libs\" is "
        "the number of shared libraries loaded before main.\n");
    return allOk ? 0 : 1;
}
