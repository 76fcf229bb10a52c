// SPDX-License-Identifier: MIT
// session.cpp - termination signals and session-manager requests (see session.h), and
// InstallSessionSaveCallback.
#include "toolkit/session.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cerrno>

#include "rte.h"
#include "toolkit/application.h"
#include "toolkit/popups.h"
#include "ui/dispatch.h"

namespace rte {
namespace {

constexpr std::array kEndSignals{SIGTERM, SIGINT, SIGHUP};

struct Taken {
    int signal;
    struct sigaction before;
};

// Written by the handler, read by the event loop. Both ends close on exec: a program started
// by LaunchExecutable must not inherit them.
int g_pipe[2] = {-1, -1};
volatile sig_atomic_t g_ending = 0;    // a signal has asked for the orderly end
volatile sig_atomic_t g_shutdown = 0;  // the event loop has taken it: the shutdown runs
pid_t g_watcherPid = 0;                // the process whose event loop reads the pipe
std::array<Taken, kEndSignals.size()> g_taken{};
std::size_t g_takenCount = 0;
QPointer<QSocketNotifier> g_notifier;

SessionSaveCallbackPtr g_saveCallback = nullptr;
void *g_saveCallbackData = nullptr;

extern "C" void onEndSignal(int signal) {
    // The program's shutdown has begun, and nothing in it waits for a user any more: it ends
    // within moments, with the settings saved. Ending it now could lose them.
    if (g_shutdown && ::getpid() == g_watcherPid) return;
    // Asked again before the event loop took the first request (the program's own code does
    // not come back to it), or in a forked child (which should only exec or _exit, and would
    // otherwise end its parent): end as the signal would by default.
    if (g_ending || ::getpid() != g_watcherPid) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    g_ending = 1;
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = savedErrno;
}

// Runs in the event loop once a signal has arrived.
void endOrderly() {
    unsigned char numbers[16];
    while (::read(g_pipe[0], numbers, sizeof numbers) > 0) {
    }
    g_shutdown = 1;
    // A box that blocks the program's code would keep the loop from ending; it gets the answer
    // its Escape key gives (no, or just closed). No box opens after it: no one would answer.
    refuseBoxes();
    QuitUserInterface(0);
}

bool takeSignal(int signal) {
    struct sigaction before {};
    if (::sigaction(signal, nullptr, &before) != 0) return false;
    const bool defaultAction = !(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_DFL;
    if (!defaultAction) return false;  // the program's own handler, or ignored on purpose
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(signal, &action, nullptr) != 0) return false;
    g_taken[g_takenCount++] = {signal, before};
    return true;
}

// The session manager may ask at any time; while the engine delivers no callback (a Delay),
// the save waits for the wait to end.
void saveRequested() {
    if (!g_saveCallback) return;
    if (ui::callbacksSuspended()) {
        QTimer::singleShot(50, qApp, saveRequested);
        return;
    }
    g_saveCallback(g_saveCallbackData);
}

}  // namespace

void watchSession(QApplication &app) {
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager &) { saveRequested(); });
    QObject::connect(&app, &QGuiApplication::saveStateRequest, &app,
                     [](QSessionManager &) { saveRequested(); });

    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;  // no pipe: the signals keep their default action
    }
    g_ending = 0;
    g_shutdown = 0;
    g_watcherPid = ::getpid();
    g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, &app);
    QObject::connect(g_notifier, &QSocketNotifier::activated, g_notifier, [] { endOrderly(); });
    g_takenCount = 0;
    for (int signal : kEndSignals) takeSignal(signal);
}

void unwatchSession() {
    for (std::size_t i = 0; i < g_takenCount; ++i)
        ::sigaction(g_taken[i].signal, &g_taken[i].before, nullptr);
    g_takenCount = 0;
    delete g_notifier.data();
    // The pipe stays: a signal that arrived just before the handlers went back may still write.
}

}  // namespace rte

extern "C" RTE_API int InstallSessionSaveCallback(SessionSaveCallbackPtr callback,
                                                  void *callbackData) {
    if (!rte::hasDisplay()) return RTE_ERR_NO_DISPLAY;
    rte::g_saveCallback = callback;
    rte::g_saveCallbackData = callbackData;
    return RTE_SUCCESS;
}
