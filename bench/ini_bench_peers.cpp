// SPDX-License-Identifier: MIT
// ini_bench_peers.cpp - the peers by name (see ini_bench_peers.h).
#include "ini_bench_peers.h"

namespace zeb_bench {

std::unique_ptr<Peer> makePeer(std::string_view name) {
    if (name == "zeblib") return makeZebLibPeer();
    if (name == "inih") return makeInihPeer();
    if (name == "simpleini") return makeSimpleIniPeer();
    if (name == "gkeyfile") return makeGKeyFilePeer();
    if (name == "qsettings") return makeQSettingsPeer();
    return nullptr;
}

}  // namespace zeb_bench
