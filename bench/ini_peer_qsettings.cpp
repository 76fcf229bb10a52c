// SPDX-License-Identifier: MIT
// ini_peer_qsettings.cpp - Qt's QSettings in INI format as a benchmark peer.
#include <QSettings>
#include <QString>
#include <QVariant>
#include <cstdio>
#include <vector>

#include "ini_bench_peers.h"

namespace zeb_bench {
namespace {

class QSettingsPeer final : public Peer {
public:
    // keys_ is filled in the same order as names_, so keys_[i] is the QSettings path of setting i:
    // section "Net" and key "port" give the group path "Net/port".
    void prepare(std::span<const SettingName> names, Variables &variables) override {
        Peer::prepare(names, variables);
        keys_.reserve(names.size());
        for (const SettingName &s : names)
            keys_.push_back(QString::fromLatin1(s.section) + u'/' + QString::fromLatin1(s.key));
    }
    bool load(const std::string &path) override {
        // Constructing the object reads the file, and status() reports whether that read went
        // wrong.
        QSettings ini(QString::fromLocal8Bit(path), QSettings::IniFormat);
        if (ini.status() != QSettings::NoError) return false;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const QVariant v = ini.value(keys_[i]);
            // An invalid QVariant means the key is absent, so the variable keeps its value.
            if (!v.isValid()) continue;
            switch (names_[i].kind) {
                case Kind::Int:
                    variables_->intAt(i) = v.toInt();
                    break;
                case Kind::Double:
                    variables_->doubleAt(i) = v.toDouble();
                    break;
                case Kind::String:
                    // The value is converted to the local 8-bit encoding before it is stored in
                    // the fixed text buffer.
                    store(variables_->textAt(i), v.toString().toLocal8Bit().toStdString());
                    break;
            }
        }
        return true;
    }
    bool save(const std::string &path) override {
        // Deletes the old file first so QSettings starts empty and writes only the registered
        // keys. The result is ignored, so a file that does not exist yet is fine.
        std::remove(path.c_str());
        QSettings ini(QString::fromLocal8Bit(path), QSettings::IniFormat);
        for (std::size_t i = 0; i < names_.size(); ++i) {
            switch (names_[i].kind) {
                case Kind::Int:
                    ini.setValue(keys_[i], variables_->intAt(i));
                    break;
                case Kind::Double:
                    ini.setValue(keys_[i], variables_->doubleAt(i));
                    break;
                case Kind::String:
                    // The buffer is read up to its first NUL.
                    ini.setValue(keys_[i], QString::fromLocal8Bit(variables_->textAt(i).data()));
                    break;
            }
        }
        // sync flushes the values to disk. Checking the status after sync catches write failures
        // as well as format errors.
        ini.sync();
        return ini.status() == QSettings::NoError;
    }

private:
    // Precomputed group paths, one per setting and in setting order.
    std::vector<QString> keys_;
};

}  // namespace

std::unique_ptr<Peer> makeQSettingsPeer() {
    return std::make_unique<QSettingsPeer>();
}

}  // namespace zeb_bench
