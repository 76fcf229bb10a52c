// SPDX-License-Identifier: MIT
#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStringList>

#include "ui/control_events.h"
#include "ui/controls.h"
#include "ui/model.h"
#include "ui/panel_window.h"
#include "ui/reading_order.h"
#include "ui/simple_widgets.h"

namespace rte::ui {
namespace {

const Panel *panelOfSurface(const QWidget *surface) {
    auto *window = dynamic_cast<const PanelWindow *>(surface->parentWidget());
    if (!window) return nullptr;
    auto panel = findPanel(window->panel());
    return panel && panel->surface == surface ? panel.get() : nullptr;
}

// True for controls that are read as part of another (see accessibility.h). A text on a
// picture that takes clicks of its own is a control of its own.
bool readAsPartOfAnother(const Panel &panel, const Control &c) {
    return (!c.callback && pictureUnder(panel, c) != nullptr) || isBackgroundCopy(panel, c);
}

// The surface of a panel: its controls in reading order, then its child panels.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(QWidget *surface) : QAccessibleWidget(surface, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface *child(int index) const override {
        const auto all = children();
        if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(all[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child) return -1;
        const auto all = children();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == child->object()) return static_cast<int>(i);
        return -1;
    }

private:
    std::vector<QWidget *> children() const {
        std::vector<QWidget *> result;
        const Panel *panel = panelOfSurface(widget());
        if (!panel) return result;
        for (const auto &c : readingOrder(*panel))
            if (!readAsPartOfAnother(*panel, *c)) result.push_back(c->body);
        for (QObject *o : widget()->children())
            if (auto *child = dynamic_cast<PanelWindow *>(o); child && !child->isWindow())
                result.push_back(child);
        return result;
    }
};

// A panel's own window: a frame, or a dialog while it is a pop-up of another panel.
class PanelWindowAccessible : public QAccessibleWidget {
public:
    explicit PanelWindowAccessible(PanelWindow *window) : QAccessibleWidget(window) {}

    QAccessible::Role role() const override {
        if (!widget()->isWindow()) return QAccessible::Pane;  // a child panel
        auto panel = findPanel(static_cast<const PanelWindow *>(widget())->panel());
        if (panel && panel->notification) return QAccessible::Notification;
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

// A lamp: an indicator, lit or dark.
class LampAccessible : public QAccessibleWidget {
public:
    explicit LampAccessible(LedWidget *lamp) : QAccessibleWidget(lamp, QAccessible::Indicator) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<const LedWidget *>(widget())->isOn();
        s.readOnly = true;
        return s;
    }
};

// A check box or binary switch. Qt's own interface toggles such a button without the click a
// user's toggle is: the control would change without its callback hearing of it. Here the
// accessible toggle is a click, as from the mouse or the Space key.
class ToggleAccessible : public QAccessibleWidget {
public:
    explicit ToggleAccessible(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) text = button()->text();
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &action) override {
        if ((action == toggleAction() || action == pressAction()) && button()->isEnabled())
            button()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// A picture: one image. One that takes clicks (it then takes the focus too, see presentation.h)
// can be pressed, as a button: the press is its click.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget *canvas) : QAccessibleWidget(canvas, QAccessible::Graphic) {}

    QStringList actionNames() const override {
        if (!pressable()) return {};
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString &action) override {
        if (action == pressAction() && pressable())
            clickAtCentre(widget());
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    bool pressable() const {
        return widget()->focusPolicy() != Qt::NoFocus && widget()->isEnabled();
    }
};

QAccessibleInterface *engineInterfaces(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("QCheckBox") || className == QLatin1String("QPushButton")) {
        auto *button = static_cast<QAbstractButton *>(object);
        return button->isCheckable() ? new ToggleAccessible(button) : nullptr;
    }
    // The engine's own widgets have no meta-object of their own: Qt asks for them as "QWidget".
    if (className != QLatin1String("QWidget")) return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (auto *lamp = dynamic_cast<LedWidget *>(widget)) return new LampAccessible(lamp);
    if (dynamic_cast<CanvasWidget *>(widget)) return new PictureAccessible(widget);
    if (auto *window = dynamic_cast<PanelWindow *>(widget))
        return new PanelWindowAccessible(window);
    if (dynamic_cast<PanelWindow *>(widget->parentWidget()) &&
        widget->objectName() == QLatin1String("panelSurface"))
        return new SurfaceAccessible(widget);
    return nullptr;
}

// The texts drawn on a picture, each once, in reading order.
QString textsOn(const Panel &panel, const Control &picture) {
    QStringList texts;
    for (const auto &c : readingOrder(panel)) {
        if (c->kind != Kind::TextMessage || c->callback || !controlVisible(*c) ||
            isBackgroundCopy(panel, *c))
            continue;
        if (pictureUnder(panel, *c).get() != &picture) continue;
        const QString text = static_cast<const QLabel *>(c->body.data())->text().trimmed();
        if (!text.isEmpty() && !texts.contains(text)) texts.push_back(text);
    }
    return texts.join(QLatin1Char(' '));
}

void setName(QWidget *widget, const QString &name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(engineInterfaces);
}

void describeControl(const Panel &panel, Control &c) {
    if (!c.body) return;
    if (!c.accessibleName.isEmpty()) {
        setName(c.body, c.accessibleName);
        return;
    }
    // A text message is its text, and Qt follows it as it changes.
    if (c.kind == Kind::TextMessage || c.kind == Kind::Decoration) return;
    // The constant is the program's word, never the user's: without a label, no name.
    setName(c.body, c.kind == Kind::Canvas ? textsOn(panel, c) : controlLabel(c).trimmed());
}

void describeControls(const Panel &panel) {
    for (const auto &[id, c] : panel.controls) describeControl(panel, *c);
}

void retellPictureOf(const Control &text) {
    if (text.kind != Kind::TextMessage) return;
    auto panel = findPanel(text.panel);
    if (!panel) return;
    if (auto picture = pictureUnder(*panel, text)) describeControl(*panel, *picture);
}

void announceLampChange(QWidget *lamp) {
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(lamp, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace rte::ui
