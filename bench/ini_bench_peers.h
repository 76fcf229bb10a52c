// SPDX-License-Identifier: MIT
// ini_bench_peers.h - the INI readers and writers the benchmark compares: ZebLib's settings
// registry and four peers, each loading every setting into the program's variables and saving
// every setting from them, in the way its own interface is meant to be used. Each peer lives in
// a file of its own (ini_peer_<name>.cpp), so that a program can link one peer and its library
// alone (the whole-process benchmark does).
#ifndef ZEB_BENCH_INI_PEERS_H
#define ZEB_BENCH_INI_PEERS_H

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/cp949.h"
#include "ini_bench_workload.h"

namespace zeb_bench {

class Peer {
public:
    virtual ~Peer() = default;
    // Set-up before the first load or save (the registry registers its items here, as the
    // program does at start-up). The names and the variables must outlive the peer.
    virtual void prepare(std::span<const SettingName> names, Variables &variables) {
        names_ = names;
        variables_ = &variables;
    }
    // Every setting from the file into the variables; false on failure.
    virtual bool load(const std::string &path) = 0;
    // Every setting from the variables into a new file; false on failure or when the peer
    // cannot write.
    virtual bool save(const std::string &path) = 0;
    virtual bool canSave() const { return true; }

protected:
    std::span<const SettingName> names_;
    Variables *variables_ = nullptr;
};

std::unique_ptr<Peer> makeZebLibPeer();
std::unique_ptr<Peer> makeInihPeer();
std::unique_ptr<Peer> makeSimpleIniPeer();
std::unique_ptr<Peer> makeGKeyFilePeer();
std::unique_ptr<Peer> makeQSettingsPeer();

// "zeblib", "inih", "simpleini", "gkeyfile", "qsettings"; null for an unknown name. Links
// every peer.
std::unique_ptr<Peer> makePeer(std::string_view name);

inline const char *const kPeerNames[] = {"zeblib", "inih", "simpleini", "gkeyfile", "qsettings"};

// A string value as the program keeps it: at most 99 bytes in a 100-byte buffer.
inline void store(std::array<char, 100> &buffer, std::string_view text) {
    zeb::cp949::copyBounded(buffer.data(), buffer.size(), text);
}

}  // namespace zeb_bench

#endif
