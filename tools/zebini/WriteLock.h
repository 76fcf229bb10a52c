// SPDX-License-Identifier: MIT
// WriteLock.h - serialises zebini's changes to a settings file. set and unset read the file,
// change one thing and write it back whole; two of them at once would each write their own
// version over the other's, and one change would be lost. So each holds an exclusive flock from
// before it reads until its write is done, and every other zebini that changes a file there
// waits for it (reading needs no lock: a save replaces the file in one step).
//
// The lock is on the folder of the file that the path's links lead to, not on the file: every
// save replaces the file by a new one, so a lock on the old one would go unseen by whoever opens
// the new one, and the file may not exist yet. A lock file beside it would be one more file in
// the user's folder, left behind by a killed run, and in a shared folder one that someone else
// could plant or hold. The folder is one and the same for every path that leads to the file;
// the price is that changes to other files of that folder wait too, for the few milliseconds
// one takes. A folder that cannot be opened for reading, or a file system without locks, gets
// no lock, and the change goes on as before.
//
// ZEBVORNIX takes no such lock: it writes its settings when the user applies the options and at
// exit, whatever the file holds then (the manual page says so).
#ifndef ZEBINI_WRITELOCK_H
#define ZEBINI_WRITELOCK_H

#include <chrono>
#include <string>

#include "UniqueFd.h"

namespace zebini {

class WriteLock {
public:
    // Takes the lock for the file at `path`, waiting at most `wait` for another zebini to let
    // it go: false when the wait ran out (the lock is then not held).
    bool acquire(const std::string &path, std::chrono::milliseconds wait);

private:
    zeb::ini::UniqueFd folder_;  // closing it lets the lock go
};

}  // namespace zebini

#endif
