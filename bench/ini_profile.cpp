// SPDX-License-Identifier: MIT
// ini_profile - one operation of ZebLib's settings registry on the INI benchmark's workload, in a
// process of its own, for counting its instructions (valgrind --tool=callgrind) and its peak
// memory: it registers COUNT settings as a program does at start-up, then saves them with their
// values to FILE, or loads FILE into them and prints the checksum of what it loaded. Instruction
// counts do not depend on the machine's load, so they show the effect of a change to the
// library where the time of a shared machine cannot.
//
//   ini_profile save|load COUNT FILE     status 0, or 1 when the operation failed
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ini_bench_peers.h"
#include "ini_bench_workload.h"

int main(int argc, char **argv) {
    using namespace zeb_bench;
    const std::string_view operation = argc == 4 ? argv[1] : "";
    if (operation != "save" && operation != "load") {
        std::fprintf(stderr, "usage: %s save|load COUNT FILE\n", argv[0]);
        return 2;
    }
    const bool save = operation == "save";
    const std::vector<Setting> settings = makeWorkload(std::atoi(argv[2]));
    const std::vector<SettingName> names = namesOf(settings);
    Variables variables(names);
    if (save) variables.fill(settings);
    const std::unique_ptr<Peer> peer = makeZebLibPeer();
    peer->prepare(names, variables);
    if (!(save ? peer->save(argv[3]) : peer->load(argv[3]))) return 1;
    std::printf("%lld\n", variables.checksum());
    return 0;
}
