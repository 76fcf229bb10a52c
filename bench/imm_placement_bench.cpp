// SPDX-License-Identifier: MIT
// Cost of one composition-window placement, as the 0.1 s timer pays it on every tick: the font is
// read, the metafont redefined and the texts measured again each time.
//   BM_StringControlLeft       a left-justified string control holding 100 Korean and Latin
//                              characters, caret in the middle (target: median under 50 us)
//   BM_TextBoxRightOverlong    a right-justified text box of 200 lines whose caret line is wider
//                              than the control, so every line is measured (target: under 1 ms)
// Run offscreen: QT_QPA_PLATFORM=offscreen is set unless the caller chose a platform.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <ZebLib.h>
#include <rte.h>

namespace {

int panel = 0;

int newPanel() {
    if (panel == 0) {
        panel = NewPanel(0, "bench", 100, 100, 600, 900);
        DisplayPanel(panel);
    }
    return panel;
}

void BM_StringControlLeft(benchmark::State &state) {
    const int p = newPanel();
    const int control = NewCtrl(p, CTRL_STRING, "", 40, 40);
    SetCtrlAttribute(p, control, ATTR_WIDTH, 800);
    SetCtrlAttribute(p, control, ATTR_HEIGHT, 30);
    std::string text;
    for (int i = 0; i < 50; ++i) text += (i % 2 == 0) ? "한글" : "ab";
    SetCtrlVal(p, control, text.c_str());  // 100 characters: 50 Korean, 50 Latin
    SetCtrlAttribute(p, control, ATTR_CARET_OFFSET, 60);
    ZEB_IMM_AdjustIMMPosition(p, control, EVENT_COMMIT);
    for (auto _ : state) ZEB_IMM_AdjustIMMPosition(p, control, EVENT_COMMIT);
    DiscardCtrl(p, control);
}
BENCHMARK(BM_StringControlLeft)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_TextBoxRightOverlong(benchmark::State &state) {
    const int p = newPanel();
    const int control = NewCtrl(p, CTRL_TEXT_BOX, "", 40, 40);
    SetCtrlAttribute(p, control, ATTR_WIDTH, 150);  // every line is wider than this
    SetCtrlAttribute(p, control, ATTR_HEIGHT, 400);
    SetCtrlAttribute(p, control, ATTR_TEXT_JUSTIFY, JUSTIFY_RIGHT);
    std::string text;
    for (int line = 0; line < 200; ++line) {
        text += "줄 " + std::to_string(line) + " 가나다라마바사 abcdefg 아자차카타파하 hijklmn";
        if (line + 1 < 200) text += "\n";
    }
    SetCtrlVal(p, control, text.c_str());
    SetCtrlAttribute(p, control, ATTR_CARET_OFFSET, 100 * 40 + 10);  // well inside, line ~100
    ZEB_IMM_AdjustIMMPosition(p, control, EVENT_COMMIT);
    // The case measured is the one where every line is measured: the caret line must overflow.
    int caret = 0, line = 0, height = 0, width = 0;
    char caretLine[1024] = "";
    GetCtrlAttribute(p, control, ATTR_CARET_OFFSET, &caret);
    GetTextBoxLineIndexFromOffset(p, control, caret, &line);
    GetTextBoxLine(p, control, line, caretLine, sizeof caretLine);
    GetTextDisplaySize(caretLine, "QVMetaFontTemp", &height, &width);
    if (width <= 150) state.SkipWithError("the caret line fits the control");
    for (auto _ : state) ZEB_IMM_AdjustIMMPosition(p, control, EVENT_COMMIT);
    DiscardCtrl(p, control);
}
BENCHMARK(BM_TextBoxRightOverlong)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        char dir[] = "/tmp/zeb-bench-XXXXXX";  // Qt wants a private (0700) runtime directory
        if (mkdtemp(dir) != nullptr) setenv("XDG_RUNTIME_DIR", dir, 0);
    }
    benchmark::Initialize(&argc, argv);
    if (InitRTE(nullptr, argv, 0) == 0) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
