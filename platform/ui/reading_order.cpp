// SPDX-License-Identifier: MIT
#include "ui/reading_order.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "ui/controls.h"

namespace rte::ui {
namespace {

// True when `upper` is drawn above `lower`: later among the surface's children.
bool drawnAbove(const QWidget *upper, const QWidget *lower) {
    // Both widgets are expected to be children of the same surface. Qt paints siblings in the
    // order of their parent's children list, so a later index means drawn on top.
    const QObjectList &siblings = upper->parentWidget()->children();
    return siblings.indexOf(upper) > siblings.indexOf(lower);
}

}  // namespace

std::vector<std::shared_ptr<Control>> readingOrder(const Panel &panel) {
    std::vector<std::shared_ptr<Control>> controls;
    for (const auto &[id, c] : panel.controls)
        if (c->body && c->kind != Kind::Decoration) controls.push_back(c);
    // The first pass orders by top edge, then by left edge. The stable sort keeps the panel's map
    // order for controls whose corners coincide.
    std::stable_sort(controls.begin(), controls.end(), [](const auto &a, const auto &b) {
        const QRect ra = controlRect(*a), rb = controlRect(*b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    // Rows are cut from that order. A row runs while each next control's vertical middle lies
    // between the top and bottom of the row's first control. Example: a button at top 7 and bottom
    // 32 comes first; a field at top 10 and bottom 29 has middle 19, so it joins the button's row.
    auto rowStart = controls.begin();
    while (rowStart != controls.end()) {
        const QRect first = controlRect(**rowStart);
        auto rowEnd = std::find_if(rowStart + 1, controls.end(), [&first](const auto &c) {
            const int middle = controlRect(*c).center().y();
            return middle < first.top() || middle > first.bottom();
        });
        // The top-edge sort can put a slightly higher control ahead of one to its left, so each
        // row is re-sorted by left edge alone.
        std::stable_sort(rowStart, rowEnd, [](const auto &a, const auto &b) {
            return controlRect(*a).left() < controlRect(*b).left();
        });
        rowStart = rowEnd;
    }
    return controls;
}

std::shared_ptr<Control> pictureUnder(const Panel &panel, const Control &text) {
    // Only a text message that has a widget can lie on a picture.
    if (text.kind != Kind::TextMessage || !text.body) return nullptr;
    for (const auto &[id, c] : panel.controls)
        if (c->kind == Kind::Canvas && c->body && controlRect(*c).contains(controlRect(text)) &&
            drawnAbove(text.body, c->body))
            return c;
    return nullptr;
}

bool isBackgroundCopy(const Panel &panel, const Control &text) {
    if (text.kind != Kind::TextMessage || !text.body) return false;
    // A text message's body is read as a QLabel.
    const QString shown = static_cast<const QLabel *>(text.body.data())->text();
    for (const auto &[id, c] : panel.controls)
        if (c.get() != &text && c->kind == Kind::TextMessage && c->body && controlVisible(*c) &&
            controlRect(*c) == controlRect(text) &&
            static_cast<const QLabel *>(c->body.data())->text() == shown &&
            drawnAbove(c->body, text.body))
            return true;
    return false;
}

}  // namespace rte::ui
