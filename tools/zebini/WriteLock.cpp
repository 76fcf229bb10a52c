// SPDX-License-Identifier: MIT
// WriteLock.cpp - the lock that serialises zebini's changes (see WriteLock.h).
#include "WriteLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <thread>

#include "LinkTarget.h"

namespace zebini {

namespace {

// The folder that holds the file the path leads to ("." for a bare name). A path whose links
// cannot be followed is taken as it is: the write will say what is wrong with it.
std::string folderOfTarget(const std::string &path) {
    zeb::ini::LinkTarget target;
    const std::string &file = zeb::ini::followLinks(path, target) == 0 ? target.path : path;
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace

bool WriteLock::acquire(const std::string &path, std::chrono::milliseconds wait) {
    folder_.reset(::open(folderOfTarget(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_) return true;  // no lock to be had here (WriteLock.h)
    // Tried again and again rather than waited on: a blocking flock cannot be given a time
    // limit without a signal, and the kernel wakes every waiter at once anyway. The pauses grow
    // to 20 ms and vary, so that waiting runs do not keep meeting.
    std::minstd_rand jitter(std::random_device{}());
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::microseconds pause(500);
    for (;;) {
        if (::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true;  // no locks on this file system
        if (std::chrono::steady_clock::now() >= deadline) {
            folder_.reset();
            return false;
        }
        std::this_thread::sleep_for(pause + std::chrono::microseconds(jitter() % 1000));
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

}  // namespace zebini
