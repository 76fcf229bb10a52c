// SPDX-License-Identifier: MIT
// platform_plugins.cpp - the platform plugins Qt would find, by the keys in their metadata (read
// from each file without loading it).
#include "toolkit/platform_plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <cstdio>

#include "core/window_calls.h"
#include "toolkit/application.h"

namespace rte {
namespace {

void addKeys(const QJsonObject &metaData, QStringList &keys) {
    const QJsonObject object = metaData.value(QLatin1String("MetaData")).toObject();
    for (const auto &key : object.value(QLatin1String("Keys")).toArray())
        keys.append(key.toString().toLower());
}

// Where Qt looks for platform plugins: the folders it is told of, then "platforms" below each
// plugin folder (QT_PLUGIN_PATH, Qt's own, the program's folder).
QStringList pluginFolders() {
    QStringList folders;
    if (const char *option = core().programOption("platformpluginpath"))
        folders << QString::fromLocal8Bit(option);
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    QStringList bases = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator());
    bases << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    bases << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    for (const QString &base : bases)
        if (!base.isEmpty()) folders << base + QStringLiteral("/platforms");
    return folders;
}

QStringList installedPlatforms() {
    QStringList keys;
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins())
        addKeys(plugin.metaData(), keys);
    for (const QString &folder : pluginFolders()) {
        if (folder.isEmpty()) continue;
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files))
            addKeys(QPluginLoader(dir.filePath(file)).metaData(), keys);
    }
    keys.removeDuplicates();
    return keys;
}

}  // namespace

bool platformPluginAvailable(const char *platforms) {
    if (platforms == nullptr) return true;
    const QStringList installed = installedPlatforms();
    const QString chosen = QString::fromLocal8Bit(platforms);
    for (const QString &entry : chosen.split(u';', Qt::SkipEmptyParts))
        if (installed.contains(entry.section(u':', 0, 0).toLower())) return true;
    // Said once: the program may ask again before it gives up.
    static bool told = false;
    if (!told) {
        told = true;
        std::fprintf(stderr, "rte: no Qt platform plugin for \"%s\" (installed: %s)\n", platforms,
                     qPrintable(installed.join(QLatin1String(", "))));
        std::fflush(stderr);
    }
    return false;
}

}  // namespace rte
