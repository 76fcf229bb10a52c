// SPDX-License-Identifier: MIT
// control_access.h - the checks every control call of the API begins with.
#ifndef RTE_UI_CONTROL_ACCESS_H
#define RTE_UI_CONTROL_ACCESS_H

#include <memory>

#include "rte.h"
#include "toolkit/application.h"
#include "ui/model.h"

namespace rte::ui {

// The control, or null with the error code (no display, unknown panel, unknown control) in
// `result`.
inline std::shared_ptr<Control> controlFor(int panel, int control, int &result) {
    if (!hasDisplay()) {
        result = RTE_ERR_NO_DISPLAY;
        return nullptr;
    }
    auto p = findPanel(panel);
    if (!p) {
        result = RTE_ERR_INVALID_PANEL;
        return nullptr;
    }
    auto it = p->controls.find(control);
    if (it == p->controls.end()) {
        result = RTE_ERR_INVALID_CONTROL;
        return nullptr;
    }
    result = RTE_SUCCESS;
    return it->second;
}

}  // namespace rte::ui

#endif
