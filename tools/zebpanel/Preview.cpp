// SPDX-License-Identifier: MIT
// Preview.cpp - zebpanel preview: a panel shown as the program will show it, menus included,
// without building the program. zebpanel carries the engine's window-system layer itself and
// serves it as its core would: the panel file (read from disk, its callbacks left out, since
// there is no program to bind them to) and the pictures beside it are the embedded files.
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "Commands.h"
#include "Files.h"
#include "PanelFiles.h"
#include "core/program.h"
#include "core/window_calls.h"
#include "rte.h"

extern "C" const rte::WindowCalls *rte_window_layer(const rte::CoreServices *core);

namespace zebpanel {
namespace {

// The files the layer finds as embedded, by lower-case base name (as the engine compares them).
std::map<std::string, std::string> g_files;

std::string lowerBaseName(std::string_view fileName) {
    std::string name = std::filesystem::path(fileName).filename().string();
    for (char &c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::optional<std::span<const unsigned char>> findFile(std::string_view fileName) {
    const auto it = g_files.find(lowerBaseName(fileName));
    if (it == g_files.end()) return std::nullopt;
    return std::span<const unsigned char>(
        reinterpret_cast<const unsigned char *>(it->second.data()), it->second.size());
}

bool yes() {
    return true;
}

QJsonValue withoutCallbacks(const QJsonValue &value) {
    if (value.isArray()) {
        QJsonArray out;
        for (const auto &v : value.toArray()) out.append(withoutCallbacks(v));
        return out;
    }
    if (!value.isObject()) return value;
    QJsonObject out;
    const QJsonObject in = value.toObject();
    for (auto it = in.begin(); it != in.end(); ++it)
        if (it.key() != QLatin1String("callback")) out.insert(it.key(), withoutCallbacks(*it));
    return out;
}

// The panel named by `which` (its constant or its number), or the file's first.
const rte::ui::PanelDef *choosePanel(const rte::ui::PanelFile &file, const char *which) {
    if (which == nullptr) return file.panels.empty() ? nullptr : &file.panels.front();
    for (const rte::ui::PanelDef &p : file.panels)
        if (p.constant == QLatin1String(which) || QString::number(p.id) == QLatin1String(which))
            return &p;
    return nullptr;
}

int quitOnClose(int, int event, void *, int, int) {
    if (event == EVENT_CLOSE) QuitUserInterface(0);
    return 0;
}

}  // namespace

int preview(std::span<char *const> args, int argc, char **argv) {
    std::vector<const char *> positional;
    const char *screenshot = nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--screenshot" && i + 1 < args.size())
            screenshot = args[++i];
        else if (arg.starts_with("-"))
            return complain("preview: unknown option " + std::string(arg)), kFailed;
        else
            positional.push_back(args[i]);
    }
    if (positional.empty() || positional.size() > 2) {
        complain("preview: zebpanel preview FILE [PANEL] (see zebpanel --help)");
        return kFailed;
    }
    const std::string path = positional[0];
    bool unreadable = false;
    const auto file = readPanelFileAt(path, &unreadable);
    if (!file) return unreadable ? kFailed : kFaults;
    const rte::ui::PanelDef *panel =
        choosePanel(*file, positional.size() > 1 ? positional[1] : nullptr);
    if (!panel) {
        complain("preview: " + path + " has no panel " +
                 (positional.size() > 1 ? std::string(positional[1]) : std::string("at all")));
        return kFaults;
    }

    // The layer reads the file again as LoadPanel does; pictures come from the panel file's
    // folder, and one that is missing there fails the load as an unembedded one would.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(*readWhole(path)));
    g_files[lowerBaseName(path)] =
        QJsonDocument(withoutCallbacks(doc.object()).toObject()).toJson().toStdString();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const rte::ui::ControlDef &c : panel->controls) {
        if (c.picture.isEmpty()) continue;
        const std::string picture = (folder / c.picture.toStdString()).string();
        if (std::filesystem::exists(picture))
            if (const auto bytes = readWhole(picture)) g_files[lowerBaseName(picture)] = *bytes;
    }

    const auto set = [](const char *name) {
        const char *v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        complain("preview: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return kFailed;
    }
    QApplication app(argc, argv);
    rte::ProgramArguments program;
    program.argc = argc;
    program.argv = argv;
    program.fromProgram = true;
    const rte::CoreServices services{
        .engineVersion = RTE_ENGINE_VERSION,
        .program = &program,
        .displayRequested = yes,
        .displayReachable = yes,
        // The preview takes no Qt options of its own: the environment chooses the platform.
        .programOption = [](const char *) -> const char * { return nullptr; },
        .chosenPlatform = []() -> const char * {
            const char *platform = std::getenv("QT_QPA_PLATFORM");
            return platform != nullptr && *platform != '\0' ? platform : nullptr;
        },
        .findEmbeddedFile = findFile,
    };
    if (rte_window_layer(&services) == nullptr) {
        complain("preview: the engine's window-system layer refused to start");
        return kFailed;
    }
    const int handle = LoadPanel(0, path.c_str(), panel->id);
    if (handle < 0) {
        complain("preview: the panel could not be built (" + std::to_string(handle) + ")");
        return kFaults;
    }
    InstallPanelCallback(handle, quitOnClose, nullptr);
    DisplayPanel(handle);
    bool saved = true;
    if (screenshot) {
        // Once the panel is drawn: its window, frame excepted, as the user sees it.
        QTimer::singleShot(500, [screenshot, &saved] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && !w->grab().save(QString::fromLocal8Bit(screenshot))) {
                    complain(std::string("preview: ") + screenshot + ": cannot be written");
                    saved = false;
                }
            QuitUserInterface(0);
        });
    }
    RunUserInterface();
    DiscardPanel(handle);
    return saved ? kDone : kFailed;
}

}  // namespace zebpanel
