// SPDX-License-Identifier: MIT
// cursor_rectangle_filter.cpp - answers the input method's cursor-rectangle query for widgets in
// a window whose composition point a program has set.
//
// Qt asks the focused widget (QEvent::InputMethodQuery) where its cursor is whenever the input
// method wants to place its window. An application event filter lets the widget answer all of
// the query as usual and then replaces the cursor rectangle by the program's point, mapped from
// the panel's client coordinates into the widget. The rectangle is one pixel wide and one line
// of the widget's font high, so the input method, which opens its window below the cursor,
// opens it just under the text line that starts at the point.
#include "ime/cursor_rectangle_filter.h"

#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QPointer>
#include <QWidget>

#include "ime/input_contexts.h"
#include "toolkit/application.h"
#include "ui/registry.h"

namespace rte::ime {
namespace {

class CursorRectangleFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (answering_ || event->type() != QEvent::InputMethodQuery || !watched->isWidgetType())
            return false;
        auto *query = static_cast<QInputMethodQueryEvent *>(event);
        if (!(query->queries() & Qt::ImCursorRectangle)) return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->testAttribute(Qt::WA_InputMethodEnabled)) return false;
        const InputContext *context = placedContextFor(widget);
        if (context == nullptr) return false;
        const QWidget *surface = rte::ui::panelSurface(context->panel);
        if (surface == nullptr) return false;

        // Every other answer stays the widget's own: let it answer first (this filter stands
        // aside while it does), then replace the rectangle.
        answering_ = true;
        QCoreApplication::sendEvent(widget, event);
        answering_ = false;
        const QPoint point = *context->compositionPoint();
        const QPoint inWidget = surface->isAncestorOf(widget)
                                    ? widget->mapFrom(surface, point)
                                    : widget->mapFromGlobal(surface->mapToGlobal(point));
        query->setValue(Qt::ImCursorRectangle,
                        QRect(inWidget, QSize(1, widget->fontMetrics().height())));
        return true;
    }

private:
    bool answering_ = false;
};

}  // namespace

void ensureCursorRectangleFilter() {
    QApplication *app = rte::application();
    if (app == nullptr) return;
    // The filter is the application's child: it goes when the toolkit ends, and a later toolkit
    // instance gets its own.
    static QPointer<CursorRectangleFilter> installed;
    if (installed && installed->parent() == app) return;
    installed = new CursorRectangleFilter(app);
    app->installEventFilter(installed);
}

}  // namespace rte::ime
