// popups.cpp - MessagePopup and ConfirmPopup: modal boxes that block until answered, or lines on
// standard error when there is no display.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "core/codepage.h"
#include "core/engine.h"
#include "rte.h"

namespace {

// Converts both CP949 texts to UTF-8 and writes them as one line, flushed at once so that it shows
// even if the process ends right after.
void printHeadless(const char *kind, const char *title, const char *message) {
    const QByteArray t = rte::fromCp949(title).toUtf8();
    const QByteArray m = rte::fromCp949(message).toUtf8();
    std::fprintf(stderr, "[%s] %s: %s\n", kind, t.constData(), m.constData());
    std::fflush(stderr);
}

}  // namespace

extern "C" {

// Always returns 0: without a toolkit application the message goes to standard error instead of a
// box.
RTE_API int MessagePopup(const char *title, const char *message) {
    if (!rte::hasDisplay()) {
        printHeadless("message", title, message);
        return 0;
    }
    QMessageBox box(QMessageBox::Information, rte::fromCp949(title), rte::fromCp949(message),
                    QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("확인"));
    // Blocks input to every other window of the program, and exec waits in its own event loop
    // until the box is closed.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return 0;
}

// Returns 1 only when Yes is chosen; headless, it reports the question and answers 0, as No would.
RTE_API int ConfirmPopup(const char *title, const char *message) {
    if (!rte::hasDisplay()) {
        printHeadless("question, answered no", title, message);
        return 0;
    }
    QMessageBox box(QMessageBox::Question, rte::fromCp949(title), rte::fromCp949(message),
                    QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("예"));
    box.button(QMessageBox::No)->setText(QStringLiteral("아니요"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape, and closing the box, count as No, so exec yields No and the call returns 0.
    box.setEscapeButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes ? 1 : 0;
}

}  // extern "C"
