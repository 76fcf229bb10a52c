// SPDX-License-Identifier: MIT
// ZEB_IMM.h - internal interface of the input-method placement: the placement record, the two
// module-level instances and the routines behind the four exported entry points.
//
// The desktop input method shows the characters being composed in a window of its own; this
// family keeps that window at the caret of a string control, a text box or the active string cell
// of a table. Two instances exist with identical behaviour (the second adds caller-supplied pixel
// offsets); each has its own record, its own working values, its own timer control and its own
// timer callback, and the two share nothing but the name of the measuring metafont.
#ifndef ZEB_IMM_INTERNAL_H
#define ZEB_IMM_INTERNAL_H

#include <rte.h>

// Placement record of one instance. Only hwnd, himc, panel, control, style, the geometry and the
// timer fields carry meaning from one call to the next; the rest is filled within each call.
struct ZEB_IMM_s {
    int hwnd;            // system window handle of the cached panel
    HIMC himc;           // input context of that window
    COMPOSITIONFORM cf;  // composition form as last read from the input method, then modified
    int panel;           // cached panel
    int control;         // cached control
    int style;           // cached control style
    int top;             // control geometry in the panel's client coordinates
    int left;
    int width;
    int height;
    int justify;  // justification of the control or of the active cell
    int bold;
    int italic;
    int underline;
    int strikeout;
    int timerPanel;  // panel of this instance's timer control; 0 = none
    int timerCtrl;   // timer control; 0 = none, negative = its creation failed
    int hscroll;     // horizontal scroll of the control's text, pixels
    int pointSize;
    int textHeight;  // result of the latest measurement of this call
    int textWidth;
    char fontName[100];
    char text[1024];   // the value, the caret's line or the active cell's text
    char text2[1024];  // the text after the caret, or each line while the widest is sought
    int caret;         // caret offset in characters
    int lineIndex;     // text-box line that holds the caret
    Point cell;
    Point activeCell;
    Rect cellRect;  // pixel rectangle of the active cell
};

// Per-call working values of an instance that live outside its record.
struct ZEB_IMM_Work {
    int lineOffset = 0;  // character offset at which the caret's text-box line starts
    int numLines = 0;
    int firstLine = 0;     // first visible text-box line
    int lineWidth = 0;     // width of the whole caret line
    int maxLineWidth = 0;  // widest text-box line (right-justified boxes wider than the control)
    int centerStart = 0;   // left edge of centred text
    int cellType = 0;
    int columnWidth = 0;
};

// Both records are zero when the library is loaded: no cached panel or control, no timer.
extern ZEB_IMM_s imm1;
extern ZEB_IMM_s imm2;

// Offsets of instance 2's latest call, reused by its timer ticks.
extern int saved_offset_x;
extern int saved_offset_y;

// The metafont every measurement of both instances uses; each call redefines it.
inline constexpr const char *kImmMetaFont = "QVMetaFontTemp";

// Computes the caret point of the control and hands it to the input method. A panel or control of
// 0 stands for the cached one. Instance 2 adds its offsets to every computed point.
void ZEB_IMM_AdjustIMMPosition_core(int panel, int control);
void ZEB_IMM_AdjustIMMPosition_core2(int panel, int control, int offset_x, int offset_y);

// Clamps the point to the control (or the active cell), lowers it for controls taller than the
// composition window's 22 pixels, and sets it as the composition window's CFS_POINT position.
void Proc_SetIMEWindowPosition(ZEB_IMM_s *rec, int x, int y);
void Proc_SetIMEWindowPosition2(ZEB_IMM_s *rec, int x, int y);

// Timer callbacks: each tick re-places the window for the cached panel and control.
int TimerIMECB(int panel, int control, int event, void *callbackData, int eventData1,
               int eventData2);
int TimerIME2CB(int panel, int control, int event, void *callbackData, int eventData1,
                int eventData2);

#endif
