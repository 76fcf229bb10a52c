// SPDX-License-Identifier: MIT
// ini_process_main.cpp - one program of the whole-process INI benchmark: it starts, sets up its
// settings as its peer is meant to be used (ZebLib's registry registers every item), loads the
// settings file named by its argument into its variables, prints their checksum and ends.
// Built once per peer (ZEB_PROCESS_PEER names the peer's factory, and the program links that
// peer's library alone) and once per workload size (the table of names linked in).
//
//   ini_process_<peer>_<count> FILE     prints the checksum; status 0, or 1 when the load failed
#include <cstdio>
#include <span>

#include "ini_bench_peers.h"
#include "ini_process_table.h"

int main(int argc, char **argv) {
    using namespace zeb_bench;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SETTINGS_FILE\n", argv[0]);
        return 2;
    }
    const std::span<const SettingName> names(kProgramSettings, kProgramSettingCount);
    Variables variables(names);
    {
        const std::unique_ptr<Peer> peer = ZEB_PROCESS_PEER();
        peer->prepare(names, variables);
        if (!peer->load(argv[1])) return 1;
    }
    std::printf("%lld\n", variables.checksum());
    return 0;
}
