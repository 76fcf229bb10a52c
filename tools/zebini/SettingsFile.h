// SPDX-License-Identifier: MIT
// SettingsFile.h - one settings file as zebini handles it: read into a store of the same code
// the program uses, and written back through the store's crash-safe save, which follows
// symbolic links. Also the exit statuses and the way every failure is reported.
#ifndef ZEBINI_SETTINGSFILE_H
#define ZEBINI_SETTINGSFILE_H

#include <optional>
#include <string>
#include <string_view>

#include "IniStore.h"

namespace zebini {

// Exit statuses.
enum Status : int {
    kDone = 0,
    kNotFound = 1,   // the key, section or file asked for is not there
    kBadInput = 2,   // usage, or text that cannot be converted or stored
    kFileError = 3,  // the file cannot be read or written
    kBusy = 4,       // another zebini kept changing a file of that folder (WriteLock.h)
};

// Writes "zebini: <message>" and a line end on standard error; returns `status`.
int fail(int status, std::string_view message);

class SettingsFile {
public:
    enum class State {
        Read,     // read whole
        Missing,  // no such file (a dangling link too): the store is empty
        Failed,   // exists but could not be read: problem() says why
    };

    // Reads the file at `path` into a store that sorts (as the program's saves do) or keeps
    // the file's order.
    enum class Order { Sorted, AsInFile };
    SettingsFile(std::string path, Order order);
    ~SettingsFile();
    SettingsFile(const SettingsFile &) = delete;
    SettingsFile &operator=(const SettingsFile &) = delete;

    State state() const noexcept { return state_; }
    const std::string &problem() const noexcept { return problem_; }
    const std::string &path() const noexcept { return path_; }
    IniStore store() const noexcept { return store_; }

    // Replaces the file (or, through its links, the file they lead to) by the store: nullopt,
    // or why it could not be written (the file is then as it was).
    std::optional<std::string> save();

    // The status and message for a file that did not read: kFileError with the reason.
    int failRead() const;

private:
    std::string path_;
    IniStore store_ = nullptr;
    State state_ = State::Failed;
    std::string problem_;
};

// What a store error code means, for messages.
std::string describeStoreError(int code);

}  // namespace zebini

#endif
