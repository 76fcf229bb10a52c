// SPDX-License-Identifier: MIT
// A program that starts the engine and asks its two pop-ups, reporting what they returned:
// the headless tests run it with and without a display.
#include <cstdio>

#include <rte.h>

int main(int argc, char **argv) {
    (void)argc;
    if (InitRTE(nullptr, argv, 0) == 0) {
        std::puts("init failed");
        return 3;
    }
    const int message = MessagePopup("알림", "메시지 본문");
    const int confirm = ConfirmPopup("정보", "정말로 종료할까요?");
    std::printf("message=%d confirm=%d\n", message, confirm);
    return 0;
}
