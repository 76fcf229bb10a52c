// SPDX-License-Identifier: MIT
// ini_peer_zeblib.cpp - ZebLib's settings registry as a benchmark peer: every setting registered
// once with its variable, then the registry's own Load and Save.
#include "ZebLib.h"
#include "ini_bench_peers.h"

namespace zeb_bench {
namespace {

class ZebLibPeer final : public Peer {
public:
    ~ZebLibPeer() override { ZEB_INI_Finish(&ini_); }
    void prepare(std::span<const SettingName> names, Variables &variables) override {
        Peer::prepare(names, variables);
        ZEB_INI_Initialize2(&ini_, static_cast<int>(names.size()));
        // The variables' current values are the defaults, as a program's initial values are.
        for (std::size_t i = 0; i < names.size(); ++i) {
            const SettingName &s = names[i];
            switch (s.kind) {
                case Kind::Int:
                    ini_.AddItemInt(&ini_, s.section, 0, &variables.intAt(i), s.key,
                                    variables.intAt(i), 0, 0);
                    break;
                case Kind::Double:
                    ini_.AddItemDouble(&ini_, s.section, 0, &variables.doubleAt(i), s.key,
                                       variables.doubleAt(i), 0, 0);
                    break;
                case Kind::String: {
                    // AddItemString copies its default into the buffer it binds: keep a copy.
                    const std::array<char, 100> initial = variables.textAt(i);
                    ini_.AddItemString(&ini_, s.section, 0, variables.textAt(i).data(), s.key,
                                       initial.data(), 0, 0);
                    break;
                }
            }
        }
    }
    bool load(const std::string &path) override { return ini_.Load(&ini_, path.c_str(), 0) == 1; }
    bool save(const std::string &path) override { return ini_.Save(&ini_, path.c_str(), 0) == 1; }

private:
    ZEB_INI_s ini_{};
};

}  // namespace

std::unique_ptr<Peer> makeZebLibPeer() {
    return std::make_unique<ZebLibPeer>();
}

}  // namespace zeb_bench
