// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA23_Init_NoDisplay.cpp - after a failed start: when the cause was that no window
// can be shown, says so on standard error, so that a start from a terminal or a service does not
// end with a bare status. The status itself stays the program's -1.
#include "ZEBVORNIX.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <rte.h>

namespace {

const char *variable(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

void put(const char8_t *text) {
    std::fputs(reinterpret_cast<const char *>(text), stderr);
}

}  // namespace

// The engine answers a screen query only with a display; its refusal tells the cause apart from
// a panel that could not be loaded, which the program does not report. The command line's
// choices come before the environment's, as they do for Qt.
void Proc_PreInit_ReportNoDisplay(int argc, char *argv[]) {
    int monitors = 0;
    const int result = GetSystemAttribute(ATTR_NUM_MONITORS, &monitors);
    if (result != RTE_ERR_NO_DISPLAY && result != RTE_ERR_NO_WINDOW_SYSTEM) return;
    const char *platform = Proc_CmdLine_QtOption(argc, argv, "platform");
    if (platform == nullptr) platform = variable("QT_QPA_PLATFORM");
    const char *display = Proc_CmdLine_QtOption(argc, argv, "display");
    if (display == nullptr) display = variable("DISPLAY");
    if (display == nullptr) display = variable("WAYLAND_DISPLAY");
    // A platform other than X11 that could not be used: the display is not the cause.
    const bool x11 = platform == nullptr || std::string_view(platform).starts_with("xcb");
    if (result == RTE_ERR_NO_WINDOW_SYSTEM) {
        put(u8"ZEBVORNIX: 창을 띄울 수 없어 시작하지 못했습니다 (위의 메시지를 보십시오).\n");
    } else if (!x11) {
        put(u8"ZEBVORNIX: Qt 플랫폼 '");
        std::fputs(platform, stderr);
        put(u8"'(으)로 창을 띄울 수 없어 시작하지 못했습니다 (위의 메시지를 보십시오).\n");
    } else if (display != nullptr) {
        put(u8"ZEBVORNIX: 디스플레이 ");
        std::fputs(display, stderr);
        put(u8"에 연결하지 못해 시작하지 못했습니다.\n");
    } else {
        put(u8"ZEBVORNIX: 디스플레이가 없어 시작하지 못했습니다 "
            u8"(DISPLAY도 WAYLAND_DISPLAY도 정해져 있지 않습니다).\n");
    }
    std::fflush(stderr);
}
