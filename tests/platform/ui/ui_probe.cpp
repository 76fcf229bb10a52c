// SPDX-License-Identifier: MIT
// ui_probe - a small program on the engine that the window-system tests run as a child:
//   ui_probe headless            every window call must answer RTE_ERR_NO_DISPLAY
//   ui_probe window <ready-file> shows a panel, reads and writes back its position in rounds,
//                                writes "<window id> <top> <left>" into <ready-file>, waits
//                                3 s with Delay (the driver types a key meanwhile), reports what
//                                reached the string control during and after the wait, writes
//                                <ready-file>.delayed and runs the loop until the window
//                                manager's close request arrives.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "rte.h"

namespace {
// Set only around the 3 s Delay in window(), so probeCtrlCB can tell callbacks that arrive during
// the wait from key presses after it.
bool g_inDelay = false;
int g_callbacksDuringDelay = 0;
int g_keyPressesAfterDelay = 0;
}  // namespace

extern "C" {

// While the flag is set, any event counts as a callback during the delay. Afterwards only key
// presses count, and the first one ends the polling loop in window().
int probeCtrlCB(int, int, int event, void *, int, int) {
    if (g_inDelay)
        ++g_callbacksDuringDelay;
    else if (event == EVENT_KEYPRESS)
        ++g_keyPressesAfterDelay;
    return 0;
}

// On a close request, prints the panel and ends RunUserInterface with code 0, which window()
// returns as the exit status.
int probePanelCB(int panel, int event, void *, int, int) {
    if (event == EVENT_CLOSE) {
        std::printf("close %d\n", panel);
        // Flushed so the driver sees the line while the probe is still running.
        std::fflush(stdout);
        QuitUserInterface(0);
    }
    return 0;
}

// On a timer tick, prints "timeout" and quits with 3, so a run that times out exits with a
// different code than a close (0).
int probeTimeoutCB(int, int, int event, void *, int, int) {
    if (event == EVENT_TIMER_TICK) {
        std::printf("timeout\n");
        QuitUserInterface(3);
    }
    return 0;
}

}  // extern "C"

namespace {

// Every window call must answer RTE_ERR_NO_DISPLAY. Delay alone must succeed. Each deviation is
// printed and counted, and the status is 0 on success, 1 otherwise.
int headless() {
    int failures = 0;
    auto expectNoDisplay = [&](const char *call, int result) {
        if (result != RTE_ERR_NO_DISPLAY) {
            std::printf("%s gave %d\n", call, result);
            ++failures;
        }
    };
    int v = 0;
    char text[20];
    expectNoDisplay("LoadPanel", LoadPanel(0, "probe.pnl", 1));
    expectNoDisplay("NewPanel", NewPanel(0, "x", 0, 0, 10, 10));
    expectNoDisplay("DisplayPanel", DisplayPanel(1));
    expectNoDisplay("HidePanel", HidePanel(1));
    expectNoDisplay("DiscardPanel", DiscardPanel(1));
    expectNoDisplay("InstallPopup", InstallPopup(1));
    expectNoDisplay("RemovePopup", RemovePopup(0));
    expectNoDisplay("SetPanelPos", SetPanelPos(1, RTE_AUTO_CENTER, RTE_AUTO_CENTER));
    expectNoDisplay("GetPanelAttribute", GetPanelAttribute(1, ATTR_TOP, &v));
    expectNoDisplay("GetPanelAttributeString",
                    GetPanelAttributeString(1, ATTR_TITLE, text, sizeof text));
    expectNoDisplay("SetPanelAttribute", SetPanelAttribute(1, ATTR_TITLE, "t"));
    expectNoDisplay("InstallPanelCallback", InstallPanelCallback(1, probePanelCB, nullptr));
    expectNoDisplay("GetPanelMenuBar", GetPanelMenuBar(1));
    expectNoDisplay("SetMenuBarAttribute", SetMenuBarAttribute(1, 2, ATTR_DIMMED, 0));
    expectNoDisplay("GetMenuBarAttribute", GetMenuBarAttribute(1, 2, ATTR_DIMMED, &v));
    expectNoDisplay("InstallMenuCallback", InstallMenuCallback(1, 2, nullptr, nullptr));
    expectNoDisplay("NewCtrl", NewCtrl(1, CTRL_TIMER, "", 0, 0));
    expectNoDisplay("DiscardCtrl", DiscardCtrl(1, 2));
    expectNoDisplay("InstallCtrlCallback", InstallCtrlCallback(1, 2, probeTimeoutCB, nullptr));
    expectNoDisplay("SetCtrlVal", SetCtrlVal(1, 2, 1));
    expectNoDisplay("GetCtrlVal", GetCtrlVal(1, 2, &v));
    expectNoDisplay("GetCtrlValString", GetCtrlValString(1, 2, text, sizeof text));
    expectNoDisplay("SetCtrlAttribute", SetCtrlAttribute(1, 2, ATTR_ENABLED, 1));
    expectNoDisplay("GetCtrlAttribute", GetCtrlAttribute(1, 2, ATTR_ENABLED, &v));
    expectNoDisplay("GetCtrlAttributeString",
                    GetCtrlAttributeString(1, 2, ATTR_LABEL_TEXT, text, sizeof text));
    expectNoDisplay("RunUserInterface", RunUserInterface());
    expectNoDisplay("QuitUserInterface", QuitUserInterface(0));
    expectNoDisplay("ProcessSystemEvents", ProcessSystemEvents());
    // Delay needs no display, so it must succeed even here.
    if (Delay(0.01) != RTE_SUCCESS) {
        std::printf("Delay failed\n");
        ++failures;
    }
    std::printf("%s\n", failures == 0 ? "headless ok" : "headless failed");
    return failures == 0 ? 0 : 1;
}

int window(const char *readyFile) {
    const int panel = LoadPanel(0, "probe.pnl", 1);
    if (panel <= 0) {
        std::printf("LoadPanel gave %d\n", panel);
        return 2;
    }
    DisplayPanel(panel);
    Delay(0.3);  // let the window manager frame and place the window
    int top = 0, left = 0;
    for (int round = 0; round < 5; ++round) {
        GetPanelAttribute(panel, ATTR_TOP, &top);
        GetPanelAttribute(panel, ATTR_LEFT, &left);
        std::printf("round %d %d %d\n", round, top, left);
        std::fflush(stdout);
        // What a program does at exit and at the next start: read, then put back.
        SetPanelAttribute(panel, ATTR_TOP, top);
        SetPanelAttribute(panel, ATTR_LEFT, left);
        Delay(0.2);
    }
    int hwnd = 0;
    GetPanelAttribute(panel, ATTR_SYSTEM_WINDOW_HANDLE, &hwnd);
    {
        // Written to a .tmp file and then renamed, so a driver waiting for readyFile only sees it
        // once it is complete.
        std::ofstream ready(std::string(readyFile) + ".tmp");
        ready << hwnd << ' ' << top << ' ' << left << '\n';
    }
    std::rename((std::string(readyFile) + ".tmp").c_str(), readyFile);

    // Any callback that runs during this Delay is counted as having arrived during the delay.
    g_inDelay = true;
    Delay(3.0);
    g_inDelay = false;
    char before[100];
    GetCtrlValString(panel, 3, before, sizeof before);
    // Polls up to 100 times, with a Delay of 0.01 s each, stopping at the first key press that
    // arrives after the delay.
    for (int i = 0; i < 100 && g_keyPressesAfterDelay == 0; ++i) {
        ProcessSystemEvents();
        Delay(0.01);
    }
    char after[100];
    GetCtrlValString(panel, 3, after, sizeof after);
    std::printf("during-delay callbacks=%d q=%d\n", g_callbacksDuringDelay,
                std::strchr(before, 'q') != nullptr);
    std::printf("after-delay keypresses=%d q=%d\n", g_keyPressesAfterDelay,
                std::strchr(after, 'q') != nullptr);
    std::fflush(stdout);
    // This second marker tells the driver that the delay report has been printed.
    std::ofstream(std::string(readyFile) + ".delayed") << "done\n";

    // Runs until probePanelCB or probeTimeoutCB quits, and returns the code it was given.
    const int code = RunUserInterface();
    DiscardPanel(panel);
    return code;
}

}  // namespace

int main(int argc, char **argv) {
    // A zero result from InitRTE means failure, and the probe exits with 2.
    if (InitRTE(nullptr, argv, 0) == 0) {
        std::printf("InitRTE failed\n");
        return 2;
    }
    // Stays 2 when the arguments match neither mode.
    int code = 2;
    if (argc >= 2 && std::strcmp(argv[1], "headless") == 0) code = headless();
    if (argc >= 3 && std::strcmp(argv[1], "window") == 0) code = window(argv[2]);
    CloseRTE();
    return code;
}
