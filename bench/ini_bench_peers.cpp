// ini_bench_peers.cpp - the five contestants of the INI benchmark (see ini_bench_peers.h).
#include "ini_bench_peers.h"

#include <glib.h>
#include <ini.h>

#include <QSettings>
#include <QString>
#include <QVariant>
// The peer works on bytes as they are (CP949), as ZebLib does: no Unicode conversion.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "ZebLib.h"
#include "common/cp949.h"

namespace zeb_bench {
namespace {

// A string value as the program keeps it: at most 99 bytes in a 100-byte buffer.
void store(std::array<char, 100> &buffer, std::string_view text) {
    zeb::cp949::copyBounded(buffer.data(), buffer.size(), text);
}

class ZebLibPeer final : public Peer {
public:
    ~ZebLibPeer() override { ZEB_INI_Finish(&ini_); }
    void prepare(const std::vector<Setting> &settings, Variables &variables) override {
        Peer::prepare(settings, variables);
        ZEB_INI_Initialize2(&ini_, static_cast<int>(settings.size()));
        for (std::size_t i = 0; i < settings.size(); ++i) {
            const Setting &s = settings[i];
            switch (s.kind) {
            case Kind::Int:
                ini_.AddItemInt(&ini_, s.section.c_str(), 0, &variables.ints[i], s.key.c_str(),
                                s.intValue, 0, 0);
                break;
            case Kind::Double:
                ini_.AddItemDouble(&ini_, s.section.c_str(), 0, &variables.doubles[i],
                                   s.key.c_str(), s.doubleValue, 0, 0);
                break;
            case Kind::String:
                ini_.AddItemString(&ini_, s.section.c_str(), 0, variables.strings[i].data(),
                                   s.key.c_str(), s.stringValue.c_str(), 0, 0);
                break;
            }
        }
    }
    bool load(const std::string &path) override { return ini_.Load(&ini_, path.c_str(), 0) == 1; }
    bool save(const std::string &path) override { return ini_.Save(&ini_, path.c_str(), 0) == 1; }

private:
    ZEB_INI_s ini_{};
};

// inih parses; the peer keeps every value in a hash map and then looks the settings up.
class InihPeer final : public Peer {
public:
    bool load(const std::string &path) override {
        std::unordered_map<std::string, std::string> values;
        const auto handler = [](void *user, const char *section, const char *name,
                                const char *value) -> int {
            auto &map = *static_cast<std::unordered_map<std::string, std::string> *>(user);
            std::string key(section);
            key.push_back('\x1f');
            key.append(name);
            map.insert_or_assign(std::move(key), value);
            return 1;
        };
        if (ini_parse(path.c_str(), handler, &values) != 0) return false;
        std::string key;
        for (std::size_t i = 0; i < settings_->size(); ++i) {
            const Setting &s = (*settings_)[i];
            key.assign(s.section).push_back('\x1f');
            key.append(s.key);
            const auto it = values.find(key);
            if (it == values.end()) continue;
            const std::string &v = it->second;
            switch (s.kind) {
            case Kind::Int: variables_->ints[i] = static_cast<int>(std::strtol(v.c_str(), nullptr, 10)); break;
            case Kind::Double: variables_->doubles[i] = std::strtod(v.c_str(), nullptr); break;
            case Kind::String: {
                std::string_view text = v;
                if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                    text = text.substr(1, text.size() - 2);
                store(variables_->strings[i], text);
                break;
            }
            }
        }
        return true;
    }
    bool save(const std::string &) override { return false; }
    bool canSave() const override { return false; }
};

class SimpleIniPeer final : public Peer {
public:
    bool load(const std::string &path) override {
        CSimpleIniA ini;
        if (ini.LoadFile(path.c_str()) < 0) return false;
        for (std::size_t i = 0; i < settings_->size(); ++i) {
            const Setting &s = (*settings_)[i];
            switch (s.kind) {
            case Kind::Int:
                variables_->ints[i] = static_cast<int>(
                    ini.GetLongValue(s.section.c_str(), s.key.c_str(), variables_->ints[i]));
                break;
            case Kind::Double:
                variables_->doubles[i] =
                    ini.GetDoubleValue(s.section.c_str(), s.key.c_str(), variables_->doubles[i]);
                break;
            case Kind::String:
                if (const char *v = ini.GetValue(s.section.c_str(), s.key.c_str(), nullptr))
                    store(variables_->strings[i], v);
                break;
            }
        }
        return true;
    }
    bool save(const std::string &path) override {
        CSimpleIniA ini;
        for (std::size_t i = 0; i < settings_->size(); ++i) {
            const Setting &s = (*settings_)[i];
            switch (s.kind) {
            case Kind::Int: ini.SetLongValue(s.section.c_str(), s.key.c_str(), variables_->ints[i]); break;
            case Kind::Double: ini.SetDoubleValue(s.section.c_str(), s.key.c_str(), variables_->doubles[i]); break;
            case Kind::String: ini.SetValue(s.section.c_str(), s.key.c_str(), variables_->strings[i].data()); break;
            }
        }
        return ini.SaveFile(path.c_str()) >= 0;
    }
};

class GKeyFilePeer final : public Peer {
public:
    bool load(const std::string &path) override {
        GKeyFile *file = g_key_file_new();
        GError *error = nullptr;
        if (!g_key_file_load_from_file(file, path.c_str(), G_KEY_FILE_NONE, &error)) {
            std::fprintf(stderr, "gkeyfile: %s\n", error->message);
            g_error_free(error);
            g_key_file_free(file);
            return false;
        }
        for (std::size_t i = 0; i < settings_->size(); ++i) {
            const Setting &s = (*settings_)[i];
            switch (s.kind) {
            case Kind::Int: {
                const gint v = g_key_file_get_integer(file, s.section.c_str(), s.key.c_str(), &error);
                if (error == nullptr) variables_->ints[i] = v; else g_clear_error(&error);
                break;
            }
            case Kind::Double: {
                const gdouble v = g_key_file_get_double(file, s.section.c_str(), s.key.c_str(), &error);
                if (error == nullptr) variables_->doubles[i] = v; else g_clear_error(&error);
                break;
            }
            case Kind::String:
                // The raw value: the file is CP949, which the UTF-8 string getter refuses.
                if (gchar *v = g_key_file_get_value(file, s.section.c_str(), s.key.c_str(), nullptr)) {
                    store(variables_->strings[i], v);
                    g_free(v);
                }
                break;
            }
        }
        g_key_file_free(file);
        return true;
    }
    bool save(const std::string &path) override {
        GKeyFile *file = g_key_file_new();
        for (std::size_t i = 0; i < settings_->size(); ++i) {
            const Setting &s = (*settings_)[i];
            switch (s.kind) {
            case Kind::Int: g_key_file_set_integer(file, s.section.c_str(), s.key.c_str(), variables_->ints[i]); break;
            case Kind::Double: g_key_file_set_double(file, s.section.c_str(), s.key.c_str(), variables_->doubles[i]); break;
            case Kind::String: g_key_file_set_value(file, s.section.c_str(), s.key.c_str(), variables_->strings[i].data()); break;
            }
        }
        const bool saved = g_key_file_save_to_file(file, path.c_str(), nullptr);
        g_key_file_free(file);
        return saved;
    }
};

class QSettingsPeer final : public Peer {
public:
    void prepare(const std::vector<Setting> &settings, Variables &variables) override {
        Peer::prepare(settings, variables);
        keys_.reserve(settings.size());
        for (const Setting &s : settings) keys_.push_back(QString::fromLatin1(s.section + "/" + s.key));
    }
    bool load(const std::string &path) override {
        QSettings ini(QString::fromLocal8Bit(path), QSettings::IniFormat);
        if (ini.status() != QSettings::NoError) return false;
        for (std::size_t i = 0; i < settings_->size(); ++i) {
            const QVariant v = ini.value(keys_[i]);
            if (!v.isValid()) continue;
            switch ((*settings_)[i].kind) {
            case Kind::Int: variables_->ints[i] = v.toInt(); break;
            case Kind::Double: variables_->doubles[i] = v.toDouble(); break;
            case Kind::String: store(variables_->strings[i], v.toString().toLocal8Bit().toStdString()); break;
            }
        }
        return true;
    }
    bool save(const std::string &path) override {
        std::remove(path.c_str());
        QSettings ini(QString::fromLocal8Bit(path), QSettings::IniFormat);
        for (std::size_t i = 0; i < settings_->size(); ++i) {
            switch ((*settings_)[i].kind) {
            case Kind::Int: ini.setValue(keys_[i], variables_->ints[i]); break;
            case Kind::Double: ini.setValue(keys_[i], variables_->doubles[i]); break;
            case Kind::String: ini.setValue(keys_[i], QString::fromLocal8Bit(variables_->strings[i].data())); break;
            }
        }
        ini.sync();
        return ini.status() == QSettings::NoError;
    }

private:
    std::vector<QString> keys_;
};

}  // namespace

std::unique_ptr<Peer> makePeer(std::string_view name) {
    if (name == "zeblib") return std::make_unique<ZebLibPeer>();
    if (name == "inih") return std::make_unique<InihPeer>();
    if (name == "simpleini") return std::make_unique<SimpleIniPeer>();
    if (name == "gkeyfile") return std::make_unique<GKeyFilePeer>();
    if (name == "qsettings") return std::make_unique<QSettingsPeer>();
    return nullptr;
}

}  // namespace zeb_bench
