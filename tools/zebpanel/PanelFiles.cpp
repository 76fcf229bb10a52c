// SPDX-License-Identifier: MIT
// PanelFiles.cpp - reading a panel file from disk and reporting its faults.
#include "PanelFiles.h"

#include <iostream>
#include <span>

#include "Files.h"

namespace zebpanel {

// When `unreadable` is given, it is set on every call: true only when the bytes could not be read,
// false once they were. All faults from the reader are printed, and a line number is shown only
// when it is positive.
std::optional<rte::ui::PanelFile> readPanelFileAt(const std::string &path, bool *unreadable) {
    const auto bytes = readWhole(path);
    if (unreadable) *unreadable = !bytes;
    if (!bytes) return std::nullopt;
    const auto reading = rte::ui::readPanelFile(std::span<const unsigned char>(
        reinterpret_cast<const unsigned char *>(bytes->data()), bytes->size()));
    for (const rte::ui::PanelFault &fault : reading.faults) {
        std::cerr << path << ':';
        if (fault.line > 0) std::cerr << fault.line << ':';
        std::cerr << ' ' << fault.place.toStdString() << ": " << fault.what.toStdString() << '\n';
    }
    return reading.file;
}

namespace {

// Depth first, with each item before its children. A separator is not skipped here, so any
// callback on it is still listed.
void addMenuCallbacks(const std::vector<rte::ui::MenuItemDef> &items, std::vector<Callback> &out) {
    for (const rte::ui::MenuItemDef &item : items) {
        if (!item.callback.isEmpty()) out.push_back({ascii(item.callback), CallbackKind::Menu});
        addMenuCallbacks(item.items, out);
    }
}

}  // namespace

// The order is each panel's own callback followed by its controls' callbacks, panel by panel, then
// all menu bars.
std::vector<Callback> callbacksOf(const rte::ui::PanelFile &file) {
    std::vector<Callback> out;
    for (const rte::ui::PanelDef &panel : file.panels) {
        if (!panel.callback.isEmpty()) out.push_back({ascii(panel.callback), CallbackKind::Panel});
        for (const rte::ui::ControlDef &control : panel.controls)
            if (!control.callback.isEmpty())
                out.push_back({ascii(control.callback), CallbackKind::Control});
    }
    for (const rte::ui::MenuBarDef &bar : file.menuBars) addMenuCallbacks(bar.menus, out);
    return out;
}

std::string ascii(const QString &name) {
    return name.toLatin1().toStdString();
}

}  // namespace zebpanel
