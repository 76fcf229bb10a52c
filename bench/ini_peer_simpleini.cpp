// SPDX-License-Identifier: MIT
// ini_peer_simpleini.cpp - SimpleIni as a benchmark peer, on bytes as they are (CP949), as
// ZebLib works: no Unicode conversion.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "ini_bench_peers.h"

namespace zeb_bench {
namespace {

// SI_NO_CONVERSION keeps keys and values as raw bytes. Lookups use the section and key names
// directly from names_.
class SimpleIniPeer final : public Peer {
public:
    bool load(const std::string &path) override {
        CSimpleIniA ini;
        // LoadFile returns a negative SI_Error on failure.
        if (ini.LoadFile(path.c_str()) < 0) return false;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const SettingName &s = names_[i];
            switch (s.kind) {
                case Kind::Int:
                    variables_->intAt(i) =
                        static_cast<int>(ini.GetLongValue(s.section, s.key, variables_->intAt(i)));
                    break;
                case Kind::Double:
                    variables_->doubleAt(i) =
                        ini.GetDoubleValue(s.section, s.key, variables_->doubleAt(i));
                    break;
                case Kind::String:
                    // A null default tells an absent key apart from an empty value, which is still
                    // stored.
                    if (const char *v = ini.GetValue(s.section, s.key, nullptr))
                        store(variables_->textAt(i), v);
                    break;
            }
        }
        return true;
    }
    bool save(const std::string &path) override {
        // A new, empty object holds only the registered settings, so the saved file contains
        // exactly those.
        CSimpleIniA ini;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const SettingName &s = names_[i];
            switch (s.kind) {
                case Kind::Int:
                    ini.SetLongValue(s.section, s.key, variables_->intAt(i));
                    break;
                case Kind::Double:
                    ini.SetDoubleValue(s.section, s.key, variables_->doubleAt(i));
                    break;
                case Kind::String:
                    ini.SetValue(s.section, s.key, variables_->textAt(i).data());
                    break;
            }
        }
        // SaveFile also signals failure with a negative result.
        return ini.SaveFile(path.c_str()) >= 0;
    }
};

}  // namespace

std::unique_ptr<Peer> makeSimpleIniPeer() {
    return std::make_unique<SimpleIniPeer>();
}

}  // namespace zeb_bench
