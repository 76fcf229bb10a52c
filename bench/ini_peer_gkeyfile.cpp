// SPDX-License-Identifier: MIT
// ini_peer_gkeyfile.cpp - GLib's GKeyFile as a benchmark peer.
#include <glib.h>

#include <cstdio>

#include "ini_bench_peers.h"

namespace zeb_bench {
namespace {

class GKeyFilePeer final : public Peer {
public:
    // The file is parsed anew on each load. A key that is missing or does not parse leaves its
    // variable as it was.
    bool load(const std::string &path) override {
        GKeyFile *file = g_key_file_new();
        GError *error = nullptr;
        if (!g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_NONE, &error)) {
            std::fprintf(stderr, "gkeyfile: %s\n", error->message);
            g_error_free(error);
            g_key_file_free(file);
            return false;
        }
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const SettingName &s = names_[i];
            switch (s.kind) {
                case Kind::Int: {
                    const gint v = g_key_file_get_integer(file, s.section, s.key, &error);
                    // The same error variable serves every lookup, and GLib wants it null before
                    // each call, so a failure must be cleared before the next key.
                    if (error == nullptr)
                        variables_->intAt(i) = v;
                    else
                        g_clear_error(&error);
                    break;
                }
                case Kind::Double: {
                    const gdouble v = g_key_file_get_double(file, s.section, s.key, &error);
                    if (error == nullptr)
                        variables_->doubleAt(i) = v;
                    else
                        g_clear_error(&error);
                    break;
                }
                case Kind::String:
                    // The raw value: the file is CP949, which the UTF-8 string getter refuses.
                    if (gchar *v = g_key_file_get_value(file, s.section, s.key, nullptr)) {
                        // store keeps at most 99 bytes, as the program's buffer does.
                        store(variables_->textAt(i), v);
                        g_free(v);
                    }
                    break;
            }
        }
        g_key_file_free(file);
        return true;
    }
    // The whole key file is built in memory from the variables before one write. Its groups come
    // in the order they are first set, which follows the workload's random order.
    bool save(const std::string &path) override {
        GKeyFile *file = g_key_file_new();
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const SettingName &s = names_[i];
            switch (s.kind) {
                case Kind::Int:
                    g_key_file_set_integer(file, s.section, s.key, variables_->intAt(i));
                    break;
                case Kind::Double:
                    g_key_file_set_double(file, s.section, s.key, variables_->doubleAt(i));
                    break;
                case Kind::String:
                    g_key_file_set_value(file, s.section, s.key, variables_->textAt(i).data());
                    break;
            }
        }
        // No error is asked for, so a failed write gives false without a reason.
        const bool saved = g_key_file_save_to_file(file, path.c_str(), nullptr);
        g_key_file_free(file);
        return saved;
    }
};

}  // namespace

// makePeer hands this out for the name "gkeyfile".
std::unique_ptr<Peer> makeGKeyFilePeer() {
    return std::make_unique<GKeyFilePeer>();
}

}  // namespace zeb_bench
