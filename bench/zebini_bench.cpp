// SPDX-License-Identifier: MIT
// zebini_bench - one value read from a large settings file by a whole process: `zebini get` on
// the CP949 file the program's registry saves, against `crudini --get` on the same file
// converted to UTF-8 (what an administrator would otherwise have to do). Both are started by
// ini_process_spawn, in turn, round after round, as the whole-process INI benchmark starts its
// programs; each figure is the median over the rounds: wall time from spawn to reaped, the
// child's CPU time and its peak resident size.
//
//   zebini_bench SPAWNER ZEBINI [ROUNDS] [ITEMS]     defaults: 21 rounds, 200 000 settings
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "IniStore.h"
#include "ini_bench_workload.h"
#include "process_runs.h"

namespace fs = std::filesystem;
using namespace zeb_bench;

namespace {

// The file the program's registry would save for these settings.
bool writeSettings(const std::vector<Setting> &settings, const fs::path &path) {
    IniStore store = Ini_New(1);
    for (const Setting &s : settings) {
        const char *section = s.section.c_str(), *key = s.key.c_str();
        switch (s.kind) {
            case Kind::Int:
                Ini_PutInt(store, section, key, s.intValue);
                break;
            case Kind::Double:
                Ini_PutDouble(store, section, key, s.doubleValue);
                break;
            case Kind::String:
                Ini_PutString(store, section, key, s.stringValue.c_str());
                break;
        }
    }
    const bool written = Ini_WriteToFile(store, path.c_str()) == 0;
    Ini_Dispose(store);
    return written;
}

bool convertToUtf8(const fs::path &from, const fs::path &to) {
    std::ifstream in(from, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    iconv_t cd = iconv_open("UTF-8", "CP949");
    std::string out(text.size() * 2, '\0');
    char *inAt = text.data();
    std::size_t inLeft = text.size();
    char *outAt = out.data();
    std::size_t outLeft = out.size();
    const bool ok = iconv(cd, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    std::ofstream(to, std::ios::binary) << out;
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SPAWNER ZEBINI [ROUNDS] [ITEMS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    const int items = argc > 4 ? std::max(1, std::atoi(argv[4])) : 200000;
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path dir = base / ("zebini-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const RemovedAtEnd removed{dir};
    const fs::path cp949File = dir / "settings.ini";
    const fs::path utf8File = dir / "settings-utf8.ini";

    const std::vector<Setting> settings = makeWorkload(items);
    if (!writeSettings(settings, cp949File) || !convertToUtf8(cp949File, utf8File)) {
        std::fprintf(stderr, "could not write the settings files in %s\n", dir.c_str());
        return 1;
    }
    // The int setting that sorts last: both programs must read to the end of the file.
    const Setting *wanted = nullptr;
    for (const Setting &s : settings)
        if (s.kind == Kind::Int &&
            (wanted == nullptr ||
             std::tie(s.section, s.key) > std::tie(wanted->section, wanted->key)))
            wanted = &s;
    const std::string expected = std::to_string(wanted->intValue);

    const char *names[] = {"zebini get", "crudini --get"};
    const std::vector<std::string> spawn = {argv[1],
                                            std::to_string(rounds),
                                            "--",
                                            argv[2],
                                            "get",
                                            cp949File,
                                            wanted->section,
                                            wanted->key,
                                            "--",
                                            "crudini",
                                            "--get",
                                            utf8File,
                                            wanted->section,
                                            wanted->key};
    const std::optional<std::string> report = outputOf(spawn);
    if (!report) {
        std::fprintf(stderr, "%s failed\n", argv[1]);
        return 1;
    }
    const std::vector<std::vector<Run>> runs = runsOf(*report, 2);
    for (std::size_t i = 0; i < 2; ++i) {
        const bool ok = !runs[i].empty() &&
                        std::all_of(runs[i].begin(), runs[i].end(),
                                    [&](const Run &r) { return r.ok && r.output == expected; });
        if (!ok) {
            std::fprintf(stderr, "%s failed, or did not print %s\n", names[i], expected.c_str());
            return 1;
        }
    }
    const Figures ours = figuresOf(runs[0]);
    std::printf(
        "%d settings, %ld KiB file; one key read by a whole process (median of %d rounds)\n", items,
        static_cast<long>(fs::file_size(cp949File) / 1024), rounds);
    std::printf("%-14s %9s %9s %9s %9s %10s %9s\n", "program", "wall ms", "vs zebini", "CPU ms",
                "vs zebini", "peak KiB", "vs zebini");
    for (std::size_t i = 0; i < 2; ++i) {
        const Figures f = figuresOf(runs[i]);
        std::printf("%-14s %9.1f %8.2fx %9.1f %8.2fx %10ld %8.2fx\n", names[i], f.wall,
                    f.wall / ours.wall, f.cpu, f.cpu / ours.cpu, f.peak,
                    static_cast<double>(f.peak) / static_cast<double>(ours.peak));
    }
    return 0;
}
