// SPDX-License-Identifier: MIT
// ini_peer_inih.cpp - inih as a benchmark peer: it parses and calls back; the peer keeps every
// value in a hash map and then looks the settings up. inih cannot write files.
#include <ini.h>

#include <cstdlib>
#include <unordered_map>

#include "ini_bench_peers.h"

namespace zeb_bench {
namespace {

// Fills variables in two passes: ini_parse first copies every entry of the file into a local map,
// then each setting in names_ is looked up there and converted by its kind.
class InihPeer final : public Peer {
public:
    bool load(const std::string &path) override {
        std::unordered_map<std::string, std::string> values;
        // A lambda with no captures converts to the plain function pointer ini_parse takes, so the
        // map is passed through the void* user argument instead. The key joins section and name
        // with 0x1f: section "Net" and name "port" give "Net\x1fport". A repeated entry replaces
        // the earlier one, and returning 1 lets inih continue.
        const auto handler = [](void *user, const char *section, const char *name,
                                const char *value) -> int {
            auto &map = *static_cast<std::unordered_map<std::string, std::string> *>(user);
            std::string key(section);
            key.push_back('\x1f');
            key.append(name);
            map.insert_or_assign(std::move(key), value);
            return 1;
        };
        // Any non-zero result means inih could not open the file or hit a bad line, and the whole
        // load fails even though the map already holds values.
        if (ini_parse(path.c_str(), handler, &values) != 0) return false;
        std::string key;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const SettingName &s = names_[i];
            // The key is built exactly as the handler builds it, or find would never match.
            key.assign(s.section).push_back('\x1f');
            key.append(s.key);
            const auto it = values.find(key);
            // An absent setting leaves its variable at its current value.
            if (it == values.end()) continue;
            const std::string &v = it->second;
            switch (s.kind) {
                case Kind::Int:
                    // Text that is not a number gives 0, and the long is narrowed to int.
                    variables_->intAt(i) = static_cast<int>(std::strtol(v.c_str(), nullptr, 10));
                    break;
                case Kind::Double:
                    variables_->doubleAt(i) = std::strtod(v.c_str(), nullptr);
                    break;
                case Kind::String: {
                    std::string_view text = v;
                    // Strips one pair of enclosing double quotes, so "\"abc\"" is stored as abc. A
                    // single quote character alone is shorter than 2 and stays as it is.
                    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                        text = text.substr(1, text.size() - 2);
                    store(variables_->textAt(i), text);
                    break;
                }
            }
        }
        return true;
    }
    // Writing is not supported, and canSave tells callers so they can skip it.
    bool save(const std::string &) override { return false; }
    bool canSave() const override { return false; }
};

}  // namespace

std::unique_ptr<Peer> makeInihPeer() {
    return std::make_unique<InihPeer>();
}

}  // namespace zeb_bench
