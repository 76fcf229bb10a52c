// ini_bench_peers.h - the INI readers and writers the benchmark compares: ZebLib's settings
// registry and four peers, each loading every setting into the program's variables and saving
// every setting from them, in the way its own interface is meant to be used.
#ifndef ZEB_BENCH_INI_PEERS_H
#define ZEB_BENCH_INI_PEERS_H

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ini_bench_workload.h"

namespace zeb_bench {

class Peer {
public:
    virtual ~Peer() = default;
    // Untimed set-up, done once before the baseline of memory is taken (the registry registers
    // its items here, as the program does at start-up).
    virtual void prepare(const std::vector<Setting> &settings, Variables &variables) {
        settings_ = &settings;
        variables_ = &variables;
    }
    // Every setting from the file into the variables; false on failure.
    virtual bool load(const std::string &path) = 0;
    // Every setting from the variables into a new file; false on failure or when the peer
    // cannot write.
    virtual bool save(const std::string &path) = 0;
    virtual bool canSave() const { return true; }

protected:
    const std::vector<Setting> *settings_ = nullptr;
    Variables *variables_ = nullptr;
};

// "zeblib", "inih", "simpleini", "gkeyfile", "qsettings"; null for an unknown name.
std::unique_ptr<Peer> makePeer(std::string_view name);

inline const char *const kPeerNames[] = {"zeblib", "inih", "simpleini", "gkeyfile", "qsettings"};

}  // namespace zeb_bench

#endif
