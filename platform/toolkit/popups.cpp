// popups.cpp - the windowed MessagePopup and ConfirmPopup: modal boxes that block until
// answered. Headless pop-ups are the core's (they need no toolkit).
#include "toolkit/popups.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "toolkit/codepage.h"

namespace rte {

int messageBox(const char *title, const char *message) {
    QMessageBox box(QMessageBox::Information, fromCp949(title), fromCp949(message),
                    QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("확인"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return 0;
}

int confirmBox(const char *title, const char *message) {
    QMessageBox box(QMessageBox::Question, fromCp949(title), fromCp949(message),
                    QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("예"));
    box.button(QMessageBox::No)->setText(QStringLiteral("아니요"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes ? 1 : 0;
}

}  // namespace rte
