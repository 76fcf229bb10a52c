// SPDX-License-Identifier: MIT
// session.h - how the desktop session ends or checkpoints a program, turned into the engine's
// orderly ways.
//
//  - SIGTERM, SIGINT and SIGHUP (what a session, systemd or a terminal send) end the program
//    the way its own exit path does: any message or confirmation box of the engine that is up
//    is answered as its Escape key would answer it, then the event loop ends as if
//    QuitUserInterface(0) had been called. RunUserInterface returns 0 and the program runs its
//    usual shutdown; no question is asked, and no box opens any more: what the shutdown would
//    show (a failed save, say) goes to standard error. A second signal before the event loop
//    has taken the first ends the process at once, as the signal would have without the engine
//    (a program that does not come back to its event loop can still be stopped); once it has,
//    the shutdown cannot wait for anyone, and further signals leave it to finish its saving.
//  - A session manager's requests to save (commit data, save state) run the callback the
//    program installed with InstallSessionSaveCallback.
//
// The signal handler only writes the signal's number into a pipe; the event loop reads it and
// does the rest, so nothing but that write runs inside the handler. Signals the program had
// given a handler of its own, or ignores (nohup), are left as they are.
#ifndef RTE_TOOLKIT_SESSION_H
#define RTE_TOOLKIT_SESSION_H

class QApplication;

namespace rte {

// Starts serving the signals and the session manager for `app` (the engine's own application).
void watchSession(QApplication &app);
// Gives the signals back their earlier handling (before the application goes).
void unwatchSession();

}  // namespace rte

#endif
