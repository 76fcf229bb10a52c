// SPDX-License-Identifier: MIT
// ZEBVORNIX_u_SingleInstance.cpp - one running program per user settings file. Two programs
// over one file would overwrite each other's settings at every save, and the second, finding a
// file it takes for damaged, could move aside the one the first has just written. So the first
// program to start for a settings file holds a name for it; a later start for the same file
// asks the holder to raise its main window, and ends. Copies that keep their settings in other
// folders (portable copies side by side) have other names, and run side by side.
//
// The name is a Linux abstract local socket: "zebvornix/<uid>/<hash of the settings file's
// canonical path>". The kernel releases it when the holder ends, however it ends, so nothing
// stale is ever left in a folder (a lock file or socket file beside the settings, or in a
// runtime folder, would be); it needs no folder at all, not even XDG_RUNTIME_DIR. Anyone may
// take a name in that space, so the holder's user is checked on both ends (SO_PEERCRED): a
// name held by another user is not obeyed (that program runs unguarded and says so), and a
// request from another user is ignored. It locks nothing in the settings folder, so it never
// stands in the way of zebini's own locking of the file.
//
// The engine has no way to watch a descriptor, so the holder answers on the clock's tick (once a
// second); the asking start waits for that answer.
#include "ZEBVORNIX.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include <rte.h>

#include "ZEBVORNIX_u_SettingsPlace.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kRaised[] = "raised\n";
// How long a later start waits for the holder's answer (it answers on its next tick, or once
// its start-up or a modal wait ends) or, when the holder is just ending, for the name to be free.
constexpr auto kPatience = std::chrono::seconds(15);

int g_listener = -1;  // the held name, in this process

// FNV-1a, 64 bits: stable across builds, so every copy of the program finds the same name.
std::uint64_t hashOf(const std::string &text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// The socket address of the name for `userFile`; its length in *length.
sockaddr_un addressFor(const std::string &userFile, socklen_t *length) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(userFile, ec);
    if (ec) canonical = userFile;
    char name[64];
    const int size =
        std::snprintf(name, sizeof name, "zebvornix/%u/%016llx", static_cast<unsigned>(::getuid()),
                      static_cast<unsigned long long>(hashOf(canonical.string())));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Abstract: the path starts with a NUL and is not NUL-terminated.
    std::memcpy(address.sun_path + 1, name, static_cast<std::size_t>(size));
    *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    return address;
}

bool sameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

enum class Asked { Raised, Gone, Refused, Foreign };

// Asks the holder to raise its window and waits for its answer until `deadline`.
Asked askHolder(const sockaddr_un &address, socklen_t length, Clock::time_point deadline) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Asked::Refused;
    Asked result = Asked::Gone;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        result = Asked::Gone;  // the holder ended since: the name is free again
    } else if (!sameUser(fd)) {
        result = Asked::Foreign;
    } else {
        // The holder answers once it has raised its window; it closes without an answer only
        // when it is ending.
        char answer[sizeof kRaised] = {};
        std::size_t got = 0;
        pollfd waiting{fd, POLLIN, 0};
        while (got < sizeof kRaised - 1) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
                result = Asked::Refused;
                break;
            }
            const ssize_t n = ::read(fd, answer + got, sizeof kRaised - 1 - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got == sizeof kRaised - 1 && std::strcmp(answer, kRaised) == 0) result = Asked::Raised;
    }
    ::close(fd);
    return result;
}

void put(const char8_t *text) {
    std::fputs(reinterpret_cast<const char *>(text), stderr);
}

}  // namespace

int Proc_SingleInstance_Claim(void) {
    if (g_listener >= 0) return 1;  // held already by this process
    const zebvornix::SettingsPlace place =
        zebvornix::chooseSettingsPlace(zebvornix::SettingsEnvironment::ofProcess(glovar.projDir));
    if (place.userFile.empty()) return 1;  // no settings file: nothing to share
    socklen_t length = 0;
    const sockaddr_un address = addressFor(place.userFile, &length);
    const auto deadline = Clock::now() + kPatience;
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return 1;  // no guard to be had; run as programs always did
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 &&
            ::listen(fd, 8) == 0) {
            g_listener = fd;
            return 1;
        }
        const int error = errno;
        ::close(fd);
        if (error != EADDRINUSE) return 1;
        switch (askHolder(address, length, deadline)) {
            case Asked::Raised:
                return 0;
            case Asked::Foreign:
                put(u8"ZEBVORNIX: 같은 설정 파일의 실행 표시를 다른 사용자가 쥐고 있어, 겹쳐 "
                    u8"실행을 막지 않고 시작합니다.\n");
                return 1;
            case Asked::Refused:
                put(u8"ZEBVORNIX: 같은 설정 파일을 쓰는 ZEBVORNIX가 이미 실행 중이지만 응답하지 "
                    u8"않습니다. 새로 시작하지 않습니다.\n");
                return 0;
            case Asked::Gone:
                break;  // the holder is ending: wait for its name to be free
        }
        if (Clock::now() >= deadline) {
            put(u8"ZEBVORNIX: 같은 설정 파일을 쓰는 ZEBVORNIX가 아직 끝나지 않았습니다. 새로 "
                u8"시작하지 않습니다.\n");
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void Proc_SingleInstance_Serve(void) {
    if (g_listener < 0) return;
    for (;;) {
        const int fd = ::accept4(g_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        if (sameUser(fd)) {
            DisplayPanel(glovar.panelMain);
            [[maybe_unused]] const ssize_t sent =
                ::send(fd, kRaised, sizeof kRaised - 1, MSG_NOSIGNAL);
        }
        ::close(fd);
    }
}

void Proc_SingleInstance_Release(void) {
    if (g_listener >= 0) ::close(g_listener);
    g_listener = -1;
}
