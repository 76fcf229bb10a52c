// SPDX-License-Identifier: MIT
// launch.cpp - LaunchExecutable: start another program and let it run on its own.
//
// The program gets exactly the argument vector it was given: posix_spawnp() searches PATH for
// argv[0] and executes it directly, so no shell ever reads the arguments. The child starts with
// the default signal dispositions and an empty signal mask (whatever this process blocks or
// ignores is its own business) and without this process's descriptors beyond standard input,
// output and error.
//
// We do not wait for the program, yet it must not stay a zombie once it ends: a detached thread
// per launch waits for exactly that child. If the process ignores SIGCHLD or reaps children
// itself, that wait simply returns.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>

#include "rte.h"
#include "util/system_error.h"

extern char **environ;

namespace {

// posix_spawn's attribute and file-action objects, released however the launch ends.
class SpawnSetup {
public:
    SpawnSetup() {
        ok_ = posix_spawnattr_init(&attr_) == 0;
        if (!ok_) return;
        ok_ = posix_spawn_file_actions_init(&actions_) == 0;
        if (!ok_) {
            posix_spawnattr_destroy(&attr_);
            return;
        }
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        ok_ =
            posix_spawnattr_setsigmask(&attr_, &none) == 0 &&
            posix_spawnattr_setsigdefault(&attr_, &all) == 0 &&
            posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
            posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1) == 0;
    }
    ~SpawnSetup() {
        if (!ok_) return;
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attr_);
    }
    SpawnSetup(const SpawnSetup &) = delete;
    SpawnSetup &operator=(const SpawnSetup &) = delete;

    bool ok() const { return ok_; }
    const posix_spawnattr_t *attributes() const { return &attr_; }
    const posix_spawn_file_actions_t *fileActions() const { return &actions_; }

private:
    bool ok_ = false;
    posix_spawnattr_t attr_{};
    posix_spawn_file_actions_t actions_{};
};

void reapWhenDone(pid_t child) {
    try {
        std::thread([child] {
            while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error &) {
        // No thread to spare: the program runs all the same, and is reaped when we exit.
    }
}

}  // namespace

extern "C" {

RTE_API int LaunchExecutable(const char *const argv[]) {
    if (argv == nullptr || argv[0] == nullptr || argv[0][0] == '\0')
        return RTE_ERR_INVALID_ARGUMENT;
    SpawnSetup setup;
    if (!setup.ok()) return RTE_ERR_OUT_OF_MEMORY;
    pid_t child = 0;
    // posix_spawnp's argv is not const-qualified, but the arguments are only read.
    const int error = posix_spawnp(&child, argv[0], setup.fileActions(), setup.attributes(),
                                   const_cast<char *const *>(argv), environ);
    if (error != 0) return rte::util::resultFromErrno(error);
    reapWhenDone(child);
    return RTE_SUCCESS;
}

}  // extern "C"
