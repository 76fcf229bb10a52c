// SPDX-License-Identifier: MIT
// Fuzz target: the engine's panel-file reader on any bytes. Panel files are carried inside the
// program, but the reader must still refuse every malformed file with a message, never crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/panel_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto reading = rte::ui::readPanelFile(std::span<const unsigned char>(data, size));
    const auto &file = reading.file;
    if (file) {
        // Every panel a file defines can be looked up by its id, and its menu bar too.
        for (const auto &panel : file->panels) {
            if (file->panel(panel.id) == nullptr) __builtin_trap();
            if (panel.menuBar != 0 && file->menuBar(panel.menuBar) == nullptr) __builtin_trap();
        }
    } else if (reading.faults.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}
