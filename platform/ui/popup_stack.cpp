// popup_stack.cpp - InstallPopup and RemovePopup.
//
// A pop-up is an ordinary panel shown application-modal: while it is up, the other panels get
// no user input, but InstallPopup returns at once and the program's event loop keeps running
// (the pop-up's own callbacks remove it). Removing hides the panel and makes it an ordinary
// panel again, so it can be displayed or installed anew later.
#include <QWidget>
#include <algorithm>
#include <vector>

#include "toolkit/application.h"
#include "rte.h"
#include "ui/model.h"
#include "ui/panel_window.h"
#include "ui/popup_stack.h"

namespace rte::ui {
namespace {

std::vector<int> &stack() {
    static std::vector<int> popups;
    return popups;
}

void removeTopmost() {
    const int handle = stack().back();
    stack().pop_back();
    if (auto p = findPanel(handle); p && p->window) {
        p->window->hide();
        p->window->setWindowModality(Qt::NonModal);
        p->popup = false;
    }
}

}  // namespace

void forgetPopup(int panel) {
    auto &s = stack();
    s.erase(std::remove(s.begin(), s.end(), panel), s.end());
    if (auto p = findPanel(panel); p && p->window && p->popup) {
        p->window->hide();
        p->window->setWindowModality(Qt::NonModal);
        p->popup = false;
    }
}

}  // namespace rte::ui

extern "C" {

RTE_API int InstallPopup(int panel) {
    using namespace rte::ui;
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    auto p = findPanel(panel);
    if (!p || !p->window) return RTE_ERR_INVALID_PANEL;
    if (!p->window->isWindow()) return RTE_ERR_INVALID_PANEL;  // only top-level panels pop up
    if (p->popup) forgetPopup(panel);  // installed again: it becomes the topmost
    // Modality can only change while the window is hidden.
    p->window->hide();
    p->window->setWindowModality(Qt::ApplicationModal);
    p->popup = true;
    stack().push_back(panel);
    return DisplayPanel(panel);
}

RTE_API int RemovePopup(int removeAll) {
    using namespace rte::ui;
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    // Nothing installed is not an error: the request is already fulfilled.
    if (stack().empty()) return RTE_SUCCESS;
    do {
        removeTopmost();
    } while (removeAll && !stack().empty());
    return RTE_SUCCESS;
}

}  // extern "C"
