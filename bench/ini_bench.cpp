// SPDX-License-Identifier: MIT
// ini_bench - ZebLib's settings registry against inih, SimpleIni, GKeyFile and QSettings: the
// load of every setting from a settings file into the program's variables and the save of
// every setting into a new file, for 10 000 and 200 000 settings. Each measurement runs in a
// child process of its own, so that its peak memory is its own; times are the child's CPU time
// (user and system), the best of several rounds. Files live on the memory file system when there is
// one, so that the disk's sync time (ZebLib and QSettings sync a saved file, the others do not)
// does not drown the work.
//
//   ini_bench                 the whole table
//   ini_bench --child PEER load|save COUNT FILE    one measurement (used by the table)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ini_bench_peers.h"
#include "ini_bench_workload.h"

namespace fs = std::filesystem;
using namespace zeb_bench;

namespace {

struct Measurement {
    bool ok = false;
    double milliseconds = 0;
    long peakKiB = 0;
    long long checksum = 0;
};

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// CPU time of this process (user and system): steadier than the wall clock on a shared machine.
double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

int runChild(const std::string &peerName, const std::string &operation, int count,
             const std::string &file) {
    const std::vector<Setting> settings = makeWorkload(count);
    const std::vector<SettingName> names = namesOf(settings);
    Variables variables(names);
    variables.fill(settings);
    auto peer = makePeer(peerName);
    if (peer == nullptr) return 2;
    peer->prepare(names, variables);
    const bool load = operation == "load";
    if (!load && !peer->canSave()) {
        std::printf("n/a\n");
        return 0;
    }
    const int rounds = count <= 10000 ? 31 : 5;
    const long baseline = residentKiB();
    double best = std::numeric_limits<double>::infinity();
    bool ok = true;
    for (int round = 0; round < rounds; ++round) {
        if (load) variables.clearNumbers();
        const double start = cpuMilliseconds();
        ok = (load ? peer->load(file) : peer->save(file)) && ok;
        best = std::min(best, cpuMilliseconds() - start);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d %.3f %ld %lld\n", ok ? 1 : 0, best, usage.ru_maxrss - baseline,
                load ? variables.checksum() : 0LL);
    return 0;
}

// Runs one measurement in a child process.
Measurement measure(const std::string &peer, const std::string &operation, int count,
                    const std::string &file) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        const std::string countText = std::to_string(count);
        execl("/proc/self/exe", "ini_bench", "--child", peer.c_str(), operation.c_str(),
              countText.c_str(), file.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Measurement m;
    int ok = 0;
    if (std::sscanf(output.c_str(), "%d %lf %ld %lld", &ok, &m.milliseconds, &m.peakKiB,
                    &m.checksum) == 4)
        m.ok = ok == 1;
    return m;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc == 6 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[2], argv[3], std::atoi(argv[4]), argv[5]);

    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path dir = base / ("zeb-ini-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);

    std::printf("%-8s %-5s %-10s %10s %9s %9s %10s %9s  %s\n", "items", "op", "peer", "ms",
                "ns/item", "vs zeblib", "peak KiB", "vs zeblib", "");
    std::map<std::string, double> perItem[2];  // per operation: peer -> ns per item at 10 000
    for (const int count : {10000, 200000}) {
        // The file every peer loads is the one ZebLib's registry saves.
        const std::string file = (dir / ("settings-" + std::to_string(count) + ".ini")).string();
        if (!measure("zeblib", "save", count, file).ok) {
            std::fprintf(stderr, "could not write %s\n", file.c_str());
            return 1;
        }
        for (const std::string operation : {"load", "save"}) {
            Measurement ours;
            for (const char *peer : kPeerNames) {
                const std::string target =
                    operation == "load" ? file : (dir / (std::string(peer) + ".ini")).string();
                const Measurement m = measure(peer, operation, count, target);
                if (std::string(peer) == "zeblib") ours = m;
                if (!m.ok) {
                    std::printf("%-8d %-5s %-10s %10s\n", count, operation.c_str(), peer, "n/a");
                    continue;
                }
                const double nsPerItem = m.milliseconds * 1e6 / count;
                const char *note = (operation == "load" && m.checksum != ours.checksum)
                                       ? "(values differ from zeblib's)"
                                       : "";
                std::printf("%-8d %-5s %-10s %10.2f %9.1f %8.2fx %10ld %8.2fx  %s\n", count,
                            operation.c_str(), peer, m.milliseconds, nsPerItem,
                            m.milliseconds / ours.milliseconds, m.peakKiB,
                            ours.peakKiB > 0 ? double(m.peakKiB) / ours.peakKiB : 0.0, note);
                const int op = operation == "load" ? 0 : 1;
                if (count == 10000)
                    perItem[op][peer] = nsPerItem;
                else
                    std::printf(
                        "%-8s %-5s %-10s growth of the time per item from 10 000 to "
                        "200 000: %.2fx\n",
                        "", "", "", nsPerItem / perItem[op][peer]);
            }
        }
    }
    fs::remove_all(dir);
    std::printf(
        "\"vs zeblib\" is the peer's figure divided by ZebLib's: above 1 means ZebLib "
        "is faster or smaller.\n");
    return 0;
}
