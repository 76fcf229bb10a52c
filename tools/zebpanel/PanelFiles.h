// SPDX-License-Identifier: MIT
// PanelFiles.h - panel files on disk, read through the engine's own reader.
#ifndef ZEBPANEL_PANELFILES_H
#define ZEBPANEL_PANELFILES_H

#include <optional>
#include <string>
#include <vector>

#include "ui/panel_file.h"

namespace zebpanel {

// The checked definitions of the panel file at `path`, or nothing: then every fault has been
// reported on standard error as "<path>:<line>: <place>: <fault>", in the words LoadPanel uses,
// and `unreadable` (when given) tells a file that could not be read from one with faults.
std::optional<rte::ui::PanelFile> readPanelFileAt(const std::string &path,
                                                  bool *unreadable = nullptr);

// A callback a panel file names, with the form its function must have.
enum class CallbackKind { Panel, Control, Menu };
struct Callback {
    std::string name;
    CallbackKind kind;
};
// Every callback `file` names, in the order of the file; a name used twice is listed twice.
std::vector<Callback> callbacksOf(const rte::ui::PanelFile &file);

// The C text of a name read from a panel file (constants and callbacks are ASCII identifiers).
std::string ascii(const QString &name);

}  // namespace zebpanel

#endif
