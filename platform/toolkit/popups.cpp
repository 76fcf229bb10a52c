// SPDX-License-Identifier: MIT
// popups.cpp - the windowed MessagePopup and ConfirmPopup: modal boxes that block until
// answered. Headless pop-ups are the core's (they need no toolkit).
//
// A box belongs to the panel the user is working in: it is that window's dialog (transient for
// it, so the window manager keeps it above and gives it no taskbar entry of its own) and opens
// centred over it. A box is made on the heap and watched: a callback that runs while it waits
// may discard the panel, and the box with it.
#include "toolkit/popups.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "toolkit/codepage.h"
#include "ui/popup_stack.h"

namespace rte {
namespace {

constexpr const char *kBoxName = "rtePopupBox";
bool g_refused = false;

// Runs the box to its answer and returns the button that gave it (nothing when the box went
// before it was answered).
QMessageBox::StandardButton ask(QMessageBox::Icon icon, const char *title, const char *message,
                                QMessageBox::StandardButtons buttons,
                                void (*setUp)(QMessageBox &box)) {
    QPointer<QMessageBox> box = new QMessageBox(icon, fromCp949(title), fromCp949(message), buttons,
                                                ui::activePanelWindow());
    box->setObjectName(QLatin1String(kBoxName));
    box->setWindowModality(Qt::ApplicationModal);
    setUp(*box);
    box->exec();
    if (!box) return QMessageBox::NoButton;
    const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
    delete box.data();
    return answer;
}

}  // namespace

int messageBox(const char *title, const char *message) {
    ask(QMessageBox::Information, title, message, QMessageBox::Ok, [](QMessageBox &box) {
        box.button(QMessageBox::Ok)->setText(QStringLiteral("확인"));
        box.setEscapeButton(QMessageBox::Ok);
    });
    return 0;
}

int confirmBox(const char *title, const char *message) {
    const auto answer = ask(QMessageBox::Question, title, message,
                            QMessageBox::Yes | QMessageBox::No, [](QMessageBox &box) {
                                box.button(QMessageBox::Yes)->setText(QStringLiteral("예"));
                                box.button(QMessageBox::No)->setText(QStringLiteral("아니요"));
                                box.setDefaultButton(QMessageBox::Yes);
                                box.setEscapeButton(QMessageBox::No);
                            });
    return answer == QMessageBox::Yes ? 1 : 0;
}

bool showsBoxes() {
    return !g_refused;
}

void refuseBoxes() {
    g_refused = true;
    for (QWidget *w : QApplication::allWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || box->objectName() != QLatin1String(kBoxName) || !box->isVisible()) continue;
        if (QAbstractButton *escape = box->escapeButton())
            escape->click();
        else
            box->reject();
    }
}

}  // namespace rte
