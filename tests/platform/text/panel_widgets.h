// SPDX-License-Identifier: MIT
// panel_widgets.h - for engine tests that compare the engine's answers with Qt's widgets: a
// shown panel with one control of a given size, and the widgets on a panel's window.
#ifndef ZEB_TEST_PANEL_WIDGETS_H
#define ZEB_TEST_PANEL_WIDGETS_H

#include <QApplication>
#include <QWidget>

#include "rte.h"

namespace zeb_test {

// A new control of `style` at (top, left) with the given size (0 keeps the control's own), or
// the negative code of the first call that failed.
inline int newSizedCtrl(int panel, int style, int top, int left, int width, int height) {
    const int control = NewCtrl(panel, style, "", top, left);
    if (control <= 0) return control;
    if (width > 0 && SetCtrlAttribute(panel, control, ATTR_WIDTH, width) < 0)
        return RTE_ERR_GENERAL;
    if (height > 0 && SetCtrlAttribute(panel, control, ATTR_HEIGHT, height) < 0)
        return RTE_ERR_GENERAL;
    return control;
}

// The first widget of type W on the top-level window titled `title`, or null.
template <class W>
W *findOnWindow(const char *title) {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->windowTitle() == QLatin1String(title))
            if (W *found = top->findChild<W *>()) return found;
    return nullptr;
}

}  // namespace zeb_test

#endif
