// SPDX-License-Identifier: MIT
#include "popup_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace zeb_test {
namespace {

// Shared by every call: arming again clears the record that an earlier caller still holds.
SeenPopup g_seen;

void poll(Answer answer, int triesLeft) {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
        // Retries every 10 ms; the 500 tries from answerNextPopup give about 5 s before it gives
        // up silently.
        if (triesLeft > 0) QTimer::singleShot(10, [=] { poll(answer, triesLeft - 1); });
        return;
    }
    g_seen.title = box->windowTitle().toStdString();
    g_seen.text = box->text().toStdString();
    g_seen.answered = true;
    const auto which = answer == Answer::Yes  ? QMessageBox::Yes
                       : answer == Answer::No ? QMessageBox::No
                                              : QMessageBox::Ok;
    // When the box has no such button, nothing is clicked: answered is still true, but the box
    // stays open.
    if (QAbstractButton *b = box->button(which)) b->click();
}

}  // namespace

const SeenPopup &answerNextPopup(Answer answer) {
    g_seen = {};
    // A 0 ms timer runs only once the event loop turns, which is when the call that shows the
    // modal box spins its own loop.
    QTimer::singleShot(0, [=] { poll(answer, 500); });
    return g_seen;
}

}  // namespace zeb_test
