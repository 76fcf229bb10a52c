// SPDX-License-Identifier: MIT
// imm_e2e_probe - a small program with a left-justified and a right-justified string control
// whose callbacks hand every event to ZEB_IMM_AdjustIMMPosition, as a program built on the
// library does. It reports what a test needs to check the input method's window from outside,
// rewriting the file named by its argument (atomically) whenever something may have changed:
//   control <id> <justify> <top> <left> <width> <height> <caret> <value as hex, or ->
//   font <point size> <typeface name>
//   focus <id of the control that got the focus last>
#include <cstdio>
#include <string>

#include <ZebLib.h>
#include <rte.h>

namespace {

std::string statePath;
int panel = 0;
int controls[2] = {};
int focused = 0;

int attribute(int control, int attr) {
    int value = 0;
    GetCtrlAttribute(panel, control, attr, &value);
    return value;
}

std::string hex(const char *text) {
    std::string out;
    char byte[3];
    for (const char *p = text; *p; ++p) {
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(*p));
        out += byte;
    }
    return out.empty() ? "-" : out;
}

void writeState() {
    const std::string temporary = statePath + ".tmp";
    FILE *f = std::fopen(temporary.c_str(), "w");
    if (f == nullptr) return;
    for (int control : controls) {
        char value[1024] = "";
        GetCtrlValString(panel, control, value, sizeof value);
        std::fprintf(f, "control %d %d %d %d %d %d %d %s\n", control,
                     attribute(control, ATTR_TEXT_JUSTIFY), attribute(control, ATTR_TOP),
                     attribute(control, ATTR_LEFT), attribute(control, ATTR_WIDTH),
                     attribute(control, ATTR_HEIGHT), attribute(control, ATTR_CARET_OFFSET),
                     hex(value).c_str());
    }
    char font[100] = "";
    GetCtrlAttributeString(panel, controls[0], ATTR_TEXT_FONT, font, sizeof font);
    std::fprintf(f, "font %d %s\nfocus %d\n", attribute(controls[0], ATTR_TEXT_POINT_SIZE), font,
                 focused);
    std::fclose(f);
    std::rename(temporary.c_str(), statePath.c_str());
}

int stringCB(int p, int control, int event, void *, int, int) {
    ZEB_IMM_AdjustIMMPosition(p, control, event);
    if (event == EVENT_GOT_FOCUS) focused = control;
    writeState();
    return 0;
}

// Caret moves by arrow keys or Home reach no callback; a short tick keeps the report current.
int reportCB(int, int, int event, void *, int, int) {
    if (event == EVENT_TIMER_TICK) writeState();
    return 0;
}

int panelCB(int, int event, void *, int, int) {
    if (event == EVENT_CLOSE) QuitUserInterface(0);
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2 || InitRTE(nullptr, argv, 0) == 0) return 2;
    statePath = argv[1];
    panel = NewPanel(0, "ZebImmProbe", 200, 300, 200, 420);
    InstallPanelCallback(panel, panelCB, nullptr);
    const int justify[2] = {JUSTIFY_LEFT, JUSTIFY_RIGHT};
    for (int i = 0; i < 2; ++i) {
        controls[i] = NewCtrl(panel, CTRL_STRING, "", 30 + 80 * i, 40);
        SetCtrlAttribute(panel, controls[i], ATTR_WIDTH, 320);
        SetCtrlAttribute(panel, controls[i], ATTR_HEIGHT, 30);
        SetCtrlAttribute(panel, controls[i], ATTR_TEXT_JUSTIFY, justify[i]);
        InstallCtrlCallback(panel, controls[i], stringCB, nullptr);
    }
    const int report = NewCtrl(panel, CTRL_TIMER, "", 0, 0);
    InstallCtrlCallback(panel, report, reportCB, nullptr);
    SetCtrlAttribute(panel, report, ATTR_INTERVAL, 0.05);
    DisplayPanel(panel);
    writeState();
    return RunUserInterface();
}
