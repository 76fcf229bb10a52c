// SPDX-License-Identifier: MIT
// panels.h - making a panel (its window and surface) for NewPanel and the panel-file loader.
#ifndef RTE_UI_PANELS_H
#define RTE_UI_PANELS_H

#include <QRect>
#include <QString>
#include <memory>

#include "ui/model.h"

namespace rte::ui {

// A hidden panel with the given client area (screen pixels for a top-level panel, the parent's
// coordinates for a child panel). The parent must exist (0 = top-level).
std::shared_ptr<Panel> createPanel(int parent, const QString &title, const QRect &client);

// Discards every panel, pop-ups included, as DiscardPanel does (when the toolkit ends).
void discardAllPanels();

}  // namespace rte::ui

#endif
