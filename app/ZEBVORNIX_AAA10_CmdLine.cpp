// SPDX-License-Identifier: MIT
// ZEBVORNIX_AAA10_CmdLine.cpp - the command line, read before the engine starts, so that
// --help and --version work without a display.
//
// The program has two options of its own. Every other argument goes on to Qt, as before, so Qt's
// documented options must pass here: a session manager restarts the program with -session, and
// tests choose a platform with -platform. Anything else that looks like an option is a mistake,
// reported before a window opens. Texts go out as UTF-8, whatever the program shows in CP949.
#include "ZEBVORNIX.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <rte.h>

#include "ZEBVORNIX_u_SettingsPlace.h"

namespace {

// Qt's own options (QGuiApplication, QApplication and the X11 platform), without their dash.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount"};
constexpr std::string_view kQtOptionsWithEquals[] = {
    "style=", "stylesheet=", "qmljsdebugger=", "dialogs=", "fontengine="};

enum class Kind { Help, Version, QtFlag, QtWithValue, Unknown };

// Qt takes its options with one dash or two.
Kind kindOf(std::string_view arg) {
    if (arg == "-h" || arg == "--help") return Kind::Help;
    if (arg == "--version") return Kind::Version;
    std::string_view name = arg.substr(1);
    if (name.starts_with('-')) name.remove_prefix(1);
    for (std::string_view option : kQtOptionsWithValue)
        if (name == option) return Kind::QtWithValue;
    for (std::string_view option : kQtFlags)
        if (name == option) return Kind::QtFlag;
    for (std::string_view option : kQtOptionsWithEquals)
        if (name.starts_with(option)) return Kind::QtFlag;
    return Kind::Unknown;
}

void put(std::FILE *stream, const char8_t *text) {
    std::fputs(reinterpret_cast<const char *>(text), stream);
}

void putUsage(std::FILE *stream) {
    put(stream, u8"사용법: ZEBVORNIX [-h|--help] [--version] [Qt 옵션...]\n");
}

void putHelp() {
    putUsage(stdout);
    put(stdout,
        u8"날짜와 시계, 전원 스위치, 텍스트 필드와 숫자 설정을 보여 주고 그 값을 설정 파일에\n"
        u8"기억하는 데스크톱 프로그램입니다.\n"
        u8"\n"
        u8"  -h, --help     이 도움말을 보이고 끝냅니다\n"
        u8"      --version  버전을 보이고 끝냅니다\n"
        u8"\n"
        u8"Qt 옵션(-platform, -display, -style, -session 등)은 Qt에 넘겨집니다.\n"
        u8"\n"
        u8"설정 파일: 프로그램 폴더에 쓸 수 있거나 그 폴더에 ZEBVORNIX.ini가 있으면 그 폴더의\n"
        u8"ZEBVORNIX.ini와 ZEBVORNIX_default.ini. 설치된 프로그램은\n"
        u8"$XDG_CONFIG_HOME/zebvornix/ZEBVORNIX.ini(기본 ~/.config/zebvornix/)에 저장하고,\n"
        u8"기본값 파일 ZEBVORNIX_default.ini는 그 폴더, $XDG_CONFIG_DIRS의 각 폴더 아래\n"
        u8"zebvornix/(기본 /etc/xdg/zebvornix/), 그리고 ");
    char programDir[RTE_MAX_PATHNAME_LEN] = "";
    GetProjectDir(programDir);
    std::fputs(zebvornix::packageDataDir(programDir, ZEB_DATA_DIR).c_str(), stdout);
    put(stdout,
        u8"/에서\n"
        u8"차례로 찾습니다.\n"
        u8"\n"
        u8"종료 상태: 0 정상 종료(설정을 저장하지 못해 알린 경우도), 2 잘못된 옵션,\n"
        u8"255 시작 실패(디스플레이가 없을 때 등).\n");
}

// GNU's rule: output that could not be written is a failure, not a success.
int endOutput() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    const int error = errno;
    put(stderr, u8"ZEBVORNIX: 표준 출력에 쓰지 못했습니다: ");
    std::fprintf(stderr, "%s\n", std::strerror(error));
    return 1;
}

int wrongUse(const char8_t *what, std::string_view arg) {
    put(stderr, u8"ZEBVORNIX: ");
    put(stderr, what);
    std::fprintf(stderr, " '%.*s'\n", static_cast<int>(arg.size()), arg.data());
    putUsage(stderr);
    put(stderr, u8"자세한 내용은 'ZEBVORNIX --help'를 보십시오.\n");
    return 2;
}

}  // namespace

const char *Proc_CmdLine_QtOption(int argc, char *argv[], const char *name) {
    const char *value = nullptr;
    for (int i = 1; i + 1 < argc && argv[i] != nullptr; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg.size() < 2 || arg.front() != '-' || kindOf(arg) != Kind::QtWithValue) continue;
        std::string_view option = arg.substr(1);
        if (option.starts_with('-')) option.remove_prefix(1);
        if (option == name) value = argv[i + 1];
        ++i;
    }
    return value;
}

// true when the program ends here, with *exitStatus: 0 after --help or --version (1 when
// standard output could not be written), 2 for an option it does not know. false: start.
bool Proc_CmdLine(int argc, char *argv[], int *exitStatus) {
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;  // the rest are no options
        if (arg.size() < 2 || arg.front() != '-') continue;
        switch (kindOf(arg)) {
            case Kind::Help:
                putHelp();
                *exitStatus = endOutput();
                return true;
            case Kind::Version:
                std::printf("ZEBVORNIX %s\n", ZEB_VERSION_TEXT);
                *exitStatus = endOutput();
                return true;
            case Kind::QtFlag:
                break;
            case Kind::QtWithValue:
                if (i + 1 >= argc || argv[i + 1] == nullptr) {
                    *exitStatus = wrongUse(u8"값이 필요한 옵션:", arg);
                    return true;
                }
                ++i;
                break;
            case Kind::Unknown:
                *exitStatus = wrongUse(u8"알 수 없는 옵션:", arg);
                return true;
        }
    }
    return false;
}
