// SPDX-License-Identifier: MIT
#include "ui/control_events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include "rte.h"
#include "ui/controls.h"
#include "ui/dispatch.h"
#include "ui/keyboard.h"
#include "ui/model.h"

namespace rte::ui {
namespace {

// watchControlWidget sets both properties on each body widget, and controlOf reads them back.
constexpr const char *kPanelProperty = "rtePanel";
constexpr const char *kControlProperty = "rteControl";

// The control that `object` belongs to: the nearest ancestor (or itself) marked as a body.
std::shared_ptr<Control> controlOf(const QObject *object) {
    // Walks from the object up through its parents, so an event on a child of the body, such as a
    // cell editor, maps to the body's control; a null object yields null.
    for (const QObject *o = object; o; o = o->parent()) {
        const QVariant id = o->property(kControlProperty);
        if (id.isValid()) return findControl(o->property(kPanelProperty).toInt(), id.toInt());
    }
    return nullptr;
}

// Callbacks can discard a control, so this asks whether the registry still maps the control's
// panel and id to this very object; a stale pointer, or one whose id now names another control, is
// refused.
bool stillRegistered(const std::shared_ptr<Control> &c) {
    return c && findControl(c->panel, c->id) == c;
}

// A point of a control's widget in its panel's coordinates, which the events report.
QPoint inPanel(const Control &c, const QWidget *w, QPoint p) {
    // With no panel or no surface the point stays in the widget's own coordinates.
    auto panel = findPanel(c.panel);
    return panel && panel->surface ? w->mapTo(panel->surface, p) : p;
}

// Return or Space, as a button takes them: the keys that press a picture with the focus.
bool isPressKey(const QKeyEvent &key) {
    // The keypad modifier is masked off so that keypad Enter still counts; any other modifier, or
    // an auto-repeat, disqualifies the key.
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && !key.isAutoRepeat() &&
           (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
            key.key() == Qt::Key_Space);
}

// The flag is cleared before the callback, so a callback that edits the control marks it modified
// again and a later focus loss commits again.
void commit(const std::shared_ptr<Control> &c) {
    c->modifiedSinceCommit = false;
    callControl(c, EVENT_COMMIT);
}

class ControlWatcher : public QObject {
public:
    // Each watcher connects once to the application-wide focus signal; watcher() keeps one per
    // application.
    explicit ControlWatcher(QObject *parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, &ControlWatcher::focusChanged);
    }

    // Filters the widget and all its present child widgets; children added later are caught by the
    // ChildAdded case.
    void watch(QWidget *widget) {
        widget->installEventFilter(this);
        for (QObject *child : widget->children())
            if (child->isWidgetType()) watch(static_cast<QWidget *>(child));
    }

protected:
    // Returning true swallows the event: only a Ctrl+Tab leave and a picture press are consumed,
    // while clicks, other keys and input-method events are reported and then reach the widget.
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
            case QEvent::ChildAdded: {
                // Widgets made later (a table's cell editor) belong to the control too.
                QObject *child = static_cast<QChildEvent *>(event)->child();
                if (child->isWidgetType()) watch(static_cast<QWidget *>(child));
                break;
            }
            case QEvent::MouseButtonPress:
                leftClick(watched, static_cast<QMouseEvent *>(event));
                break;
            case QEvent::KeyPress:
                // Filters on ancestors see the key again as it propagates; only the focus widget's
                // pass reports it, so each key is reported once.
                if (watched == QApplication::focusWidget()) {
                    auto *key = static_cast<QKeyEvent *>(event);
                    // The key is reported even when the next lines swallow it.
                    keyPressAfterward(watched, key->key());
                    if (leaveByCtrlTab(static_cast<QWidget *>(watched), *key)) return true;
                    if (isPressKey(*key) && pressPicture(watched)) return true;
                }
                break;
            case QEvent::InputMethod:
                // Input-method text has no single key, so it is reported with key 0.
                if (watched == QApplication::focusWidget()) keyPressAfterward(watched, 0);
                break;
            default:
                break;
        }
        return false;
    }

private:
    void leftClick(QObject *watched, QMouseEvent *event) {
        if (event->button() != Qt::LeftButton) return;
        auto c = controlOf(watched);
        if (!c) return;
        // A press the child did not take travels on to its parent; report it once.
        if (event->timestamp() == lastClickTime_ && c == lastClickControl_.lock()) return;
        // A timestamp together with a control identifies one physical press.
        lastClickTime_ = event->timestamp();
        lastClickControl_ = c;
        // Maps from the watched widget, which may be a child of the body, so the panel point is
        // correct either way; the event takes y before x.
        const QPoint p = inPanel(*c, static_cast<QWidget *>(watched), event->position().toPoint());
        callControl(c, EVENT_LEFT_CLICK, p.y(), p.x());
    }

    // True when `watched` is a picture that was pressed.
    static bool pressPicture(QObject *watched) {
        // Only the canvas body itself counts, not a child of it, and the press becomes the same
        // left-click event a mouse gives.
        auto c = controlOf(watched);
        if (!c || c->kind != Kind::Canvas || c->body != watched) return false;
        clickAtCentre(c->body);
        return true;
    }

    // The report is queued so the widget handles the key first and the callback sees the changed
    // text; the weak pointer and stillRegistered drop it if the control went away meanwhile.
    void keyPressAfterward(QObject *watched, int key) {
        std::weak_ptr<Control> weak = controlOf(watched);
        if (weak.expired()) return;
        QMetaObject::invokeMethod(
            this,
            [weak, key] {
                auto c = weak.lock();
                if (stillRegistered(c)) callControl(c, EVENT_KEYPRESS, key, 0);
            },
            Qt::QueuedConnection);
    }

    // Focus moving within one control, or between two widgets of no control, reports nothing.
    // Pending edits commit before LOST_FOCUS, and registration is checked again after the commit
    // because its callback may discard the control.
    void focusChanged(QWidget *old, QWidget *now) {
        auto from = controlOf(old);
        auto to = controlOf(now);
        if (from == to) return;
        if (stillRegistered(from)) {
            if (from->modifiedSinceCommit) commit(from);
            if (stillRegistered(from)) callControl(from, EVENT_LOST_FOCUS);
        }
        if (stillRegistered(to)) callControl(to, EVENT_GOT_FOCUS);
    }

    // The last reported press, used to drop the copies that ancestors of the pressed widget see.
    ulong lastClickTime_ = 0;
    std::weak_ptr<Control> lastClickControl_;
};

ControlWatcher &watcher() {
    // One per application object: the engine may end Qt and start it again.
    static QPointer<ControlWatcher> instance;
    // QPointer clears itself when the application deletes its child watcher, so a new application
    // gets a new one.
    if (!instance) instance = new ControlWatcher(qApp);
    return *instance;
}

}  // namespace

void watchControlWidget(const std::shared_ptr<Control> &control, QWidget *widget) {
    // The properties let controlOf map this widget, and any widget below it, back to the control.
    widget->setProperty(kPanelProperty, control->panel);
    widget->setProperty(kControlProperty, control->id);
    watcher().watch(widget);
}

void clickAtCentre(QWidget *body) {
    auto c = controlOf(body);
    if (!c || !c->body) return;
    // The centre of the body, in panel coordinates, gives a left click with no mouse.
    const QPoint p = inPanel(*c, c->body, c->body->rect().center());
    callControl(c, EVENT_LEFT_CLICK, p.y(), p.x());
}

void wireControlSignals(const std::shared_ptr<Control> &control) {
    std::weak_ptr<Control> weak = control;
    // Wraps an action so it runs only while the control is still registered, and ignores the
    // signal's arguments. The captured weak pointer means a connection never keeps a discarded
    // control alive.
    auto whenAlive = [weak](auto action) {
        return [weak, action](auto &&...) {
            if (auto c = weak.lock(); stillRegistered(c)) action(c);
        };
    };
    QWidget *body = control->body;
    switch (control->kind) {
        case Kind::String: {
            auto *edit = static_cast<QLineEdit *>(body);
            // textEdited comes from user edits only, so a value set by the program leaves the
            // control unmodified; textChanged comes from both, so keepValidText sees every change.
            QObject::connect(edit, &QLineEdit::textEdited, edit,
                             whenAlive([](auto c) { c->modifiedSinceCommit = true; }));
            QObject::connect(edit, &QLineEdit::returnPressed, edit, whenAlive(commit));
            QObject::connect(edit, &QLineEdit::textChanged, edit, whenAlive(keepValidText));
            break;
        }
        case Kind::TextBox: {
            auto *box = static_cast<QPlainTextEdit *>(body);
            QObject::connect(box->document(), &QTextDocument::contentsChanged, box,
                             whenAlive([](auto c) {
                                 // contentsChanged also fires when the program sets the text, so
                                 // settingValue tells the two apart; keepValidText runs either
                                 // way.
                                 if (!c->settingValue) c->modifiedSinceCommit = true;
                                 keepValidText(c);
                             }));
            break;
        }
        case Kind::Numeric: {
            auto *spin = static_cast<QDoubleSpinBox *>(body);
            QObject::connect(spin, &QDoubleSpinBox::valueChanged, spin, [weak](double v) {
                auto c = weak.lock();
                // Each user step commits at once, and the new value is stored first so the
                // callback reads it; changes made while the program sets the value are ignored.
                if (!stillRegistered(c) || c->settingValue) return;
                c->numericValue = v;
                commit(c);
            });
            break;
        }
        case Kind::CheckBox:
        case Kind::CommandButton:
        case Kind::BinarySwitch: {
            auto *button = static_cast<QAbstractButton *>(body);
            // clicked comes from the user only, never from setChecked.
            QObject::connect(button, &QAbstractButton::clicked, button, whenAlive([](auto c) {
                                 // The switch text is refreshed before the commit so the callback
                                 // sees the text that matches the new state.
                                 if (c->kind == Kind::BinarySwitch) refreshSwitchText(*c);
                                 commit(c);
                             }));
            break;
        }
        case Kind::Timer:
            QObject::connect(control->timer, &QTimer::timeout, control->timer,
                             whenAlive([](auto c) {
                                 // A tick reaches the callback only while the control's stored
                                 // `enabled` flag is set.
                                 if (c->enabled) callControl(c, EVENT_TIMER_TICK);
                             }));
            break;
        default:
            break;
    }
}

}  // namespace rte::ui
