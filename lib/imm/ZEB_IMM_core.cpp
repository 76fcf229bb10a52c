// SPDX-License-Identifier: MIT
// ZEB_IMM_core.cpp - where the caret of a control is, in its panel's client pixels, and handing
// that point to the input method.
//
// The caret is found by measuring text in the control's own font: the text before the caret for
// left-justified (or scrolled, or overlong) text, the text after it for right-justified text, and
// the whole text plus the part before the caret for centred text. Measuring gives the width of
// the text, not where the control draws it: the small pixel corrections below say where that
// is, so that the composition window opens at the caret.
//
// Both instances run the same code on their own record and working values; instance 2 only adds
// its offsets. Working texts are fixed 1024-byte buffers: the engine's bounded getters cut a longer
// value at a character boundary, and every caret offset is clamped to the text it indexes.
#include "ZEB_IMM.h"

#include <cstddef>

#include "common/cp949.h"

namespace {

using zeb::cp949::copyBounded;
using zeb::cp949::isLeadByte;

// The composition window is this tall; a taller control or text line centres it vertically.
constexpr int kImmWindowHeight = 22;

// Pixel corrections from measured text to the caret. The placement reads neither a control's
// frame nor its text margins, and works in the panel's client coordinates without converting a
// control's: these fixed values stand for the frame and margins, as the controls draw their text.
// Programs built on the library rely on exactly these points.
//
// Left-justified text starts this far right of a string control's or a text box's left edge,
// inside its frame and text margin; so does text laid out as if left-justified (scrolled, wider
// than its control, or at least as wide as its table column). The caret after the measured text
// lies this much further right.
constexpr int kLeftTextInset = 3;
// Right-justified text of a string control or a text box ends this far left of the control's
// right edge (frame and text margin of that side): the caret lies this far left of the right
// edge, less the width of the text after it.
constexpr int kRightTextInset = 6;
// Right-justified text of a table cell ends this far left of the cell's right edge: a cell has a
// text margin but no frame of its own.
constexpr int kCellRightInset = 3;
// Centred text is drawn this far left of where its measured width, centred exactly on the control
// or cell, would start; the caret lies that much further left too.
constexpr int kCentredTextShift = 2;

// Byte index of character `chars` of a CP949 text; clamped to [0, length of the text].
std::size_t byteOffsetOfChar(const char *text, int chars) {
    std::size_t pos = 0;
    for (int i = 0; i < chars && text[pos] != '\0'; ++i) {
        pos += (isLeadByte(static_cast<unsigned char>(text[pos])) && text[pos + 1] != '\0') ? 2 : 1;
    }
    return pos;
}

// Halving in double precision and truncation toward zero, as the placement has always done it.
int truncHalfSum(int base, int size, int textWidth) {
    return static_cast<int>(base + size / 2.0 - textWidth / 2.0);
}

struct Placement {
    ZEB_IMM_s &rec;
    ZEB_IMM_Work &work;
    void (*setPosition)(ZEB_IMM_s *, int, int);
    int offsetX;
    int offsetY;

    void measure(const char *text) {
        GetTextDisplaySize(text, kImmMetaFont, &rec.textHeight, &rec.textWidth);
    }
    int measureWidth(const char *text) {
        measure(text);
        return rec.textWidth;
    }
    void readCaret() { GetCtrlAttribute(rec.panel, rec.control, ATTR_CARET_OFFSET, &rec.caret); }
    // Ends `text` after `chars` characters (the part before the caret).
    void cutAt(int chars) { rec.text[byteOffsetOfChar(rec.text, chars)] = '\0'; }
    // `text2` = `text` from character `chars` on (the part after the caret).
    void copyFrom(int chars) {
        copyBounded(rec.text2, sizeof rec.text2, rec.text + byteOffsetOfChar(rec.text, chars));
    }
    void place(int x, int y) { setPosition(&rec, x + offsetX, y + offsetY); }

    void run(int panel, int control);
    void stringControl();
    void textBox();
    void table();
};

void Placement::run(int panel, int control) {
    if (panel != 0 && panel != rec.panel) {
        rec.panel = panel;
        GetPanelAttribute(rec.panel, ATTR_SYSTEM_WINDOW_HANDLE, &rec.hwnd);
        rec.himc = ImmGetContext(rec.hwnd);
    }
    // Geometry and style are cached with the control identifier only: a new panel with the same
    // identifier keeps the old geometry, which callers with identical panels rely on.
    if (control != 0 && control != rec.control) {
        rec.control = control;
        GetCtrlAttribute(rec.panel, rec.control, ATTR_TOP, &rec.top);
        GetCtrlAttribute(rec.panel, rec.control, ATTR_LEFT, &rec.left);
        GetCtrlAttribute(rec.panel, rec.control, ATTR_WIDTH, &rec.width);
        GetCtrlAttribute(rec.panel, rec.control, ATTR_HEIGHT, &rec.height);
        GetCtrlAttribute(rec.panel, rec.control, ATTR_CTRL_STYLE, &rec.style);
    }

    // The font may change between calls, so the metafont is redefined every time, also for
    // controls that are not placed.
    GetCtrlAttributeString(rec.panel, rec.control, ATTR_TEXT_FONT, rec.fontName,
                           sizeof rec.fontName);
    GetCtrlAttribute(rec.panel, rec.control, ATTR_TEXT_POINT_SIZE, &rec.pointSize);
    GetCtrlAttribute(rec.panel, rec.control, ATTR_TEXT_BOLD, &rec.bold);
    GetCtrlAttribute(rec.panel, rec.control, ATTR_TEXT_ITALIC, &rec.italic);
    GetCtrlAttribute(rec.panel, rec.control, ATTR_TEXT_UNDERLINE, &rec.underline);
    GetCtrlAttribute(rec.panel, rec.control, ATTR_TEXT_STRIKEOUT, &rec.strikeout);
    CreateMetaFont(kImmMetaFont, rec.fontName, rec.pointSize, rec.bold, rec.italic, rec.underline,
                   rec.strikeout);

    rec.hscroll = 0;
    rec.lineIndex = 0;
    rec.textHeight = 0;
    rec.textWidth = 0;
    work.firstLine = 0;

    switch (rec.style) {
        case CTRL_STRING:
        case CTRL_STRING_LS:
            stringControl();
            break;
        case CTRL_TEXT_BOX:
        case CTRL_TEXT_BOX_LS:
            textBox();
            break;
        case CTRL_TABLE:
        case CTRL_TABLE_LS:
            table();
            break;
        default:
            break;
    }
}

void Placement::stringControl() {
    rec.lineIndex = 0;
    GetCtrlAttribute(rec.panel, rec.control, ATTR_TEXT_JUSTIFY, &rec.justify);
    GetCtrlAttribute(rec.panel, rec.control, ATTR_HSCROLL_OFFSET, &rec.hscroll);
    GetCtrlAttributeString(rec.panel, rec.control, ATTR_CTRL_VAL, rec.text, sizeof rec.text);
    const int wholeWidth = measureWidth(rec.text);

    int x = 0;
    if (rec.justify == JUSTIFY_LEFT || rec.hscroll > 0 || wholeWidth > rec.width) {
        // Scrolled or overlong text lies as if left-justified.
        readCaret();
        cutAt(rec.caret);
        measure(rec.text);
        GetCtrlAttribute(rec.panel, rec.control, ATTR_HSCROLL_OFFSET, &rec.hscroll);
        x = rec.left + rec.textWidth + kLeftTextInset - rec.hscroll;
    } else if (rec.justify == JUSTIFY_RIGHT) {
        readCaret();
        copyFrom(rec.caret);
        x = rec.left + rec.width - measureWidth(rec.text2) - kRightTextInset;
    } else if (rec.justify == JUSTIFY_CENTER) {
        work.centerStart = truncHalfSum(rec.left, rec.width, wholeWidth);
        readCaret();
        cutAt(rec.caret);
        measure(rec.text);
        x = work.centerStart + rec.textWidth - kCentredTextShift;
    } else {
        return;
    }
    place(x, rec.top);
}

void Placement::textBox() {
    GetNumTextBoxLines(rec.panel, rec.control, &work.numLines);
    GetCtrlAttribute(rec.panel, rec.control, ATTR_TEXT_JUSTIFY, &rec.justify);
    readCaret();
    rec.lineIndex = 0;
    work.lineOffset = 0;
    rec.text[0] = '\0';
    if (work.numLines > 0) {
        GetTextBoxLineIndexFromOffset(rec.panel, rec.control, rec.caret, &rec.lineIndex);
        GetTextBoxLineOffset(rec.panel, rec.control, rec.lineIndex, &work.lineOffset);
        GetTextBoxLine(rec.panel, rec.control, rec.lineIndex, rec.text, sizeof rec.text);
    }
    measure(rec.text);
    work.lineWidth = rec.textWidth;
    GetCtrlAttribute(rec.panel, rec.control, ATTR_HSCROLL_OFFSET, &rec.hscroll);

    // A right-justified box whose caret line overflows aligns its lines on the widest one, so the
    // caret line starts that much further right.
    work.maxLineWidth = 0;
    if (rec.justify == JUSTIFY_RIGHT && work.lineWidth > rec.width) {
        for (int line = 0; line < work.numLines; ++line) {
            rec.text2[0] = '\0';
            GetTextBoxLine(rec.panel, rec.control, line, rec.text2, sizeof rec.text2);
            int height = 0;
            int width = 0;
            GetTextDisplaySize(rec.text2, kImmMetaFont, &height, &width);
            if (width > work.maxLineWidth) work.maxLineWidth = width;
        }
    }

    GetCtrlAttribute(rec.panel, rec.control, ATTR_FIRST_VISIBLE_LINE, &work.firstLine);

    int x = 0;
    if (rec.justify == JUSTIFY_LEFT ||
        (rec.justify != JUSTIFY_CENTER && work.lineWidth > rec.width)) {
        readCaret();
        cutAt(rec.caret - work.lineOffset);
        measure(rec.text);
        x = rec.left + rec.textWidth + kLeftTextInset - rec.hscroll;
        if (rec.justify == JUSTIFY_RIGHT) x += work.maxLineWidth - work.lineWidth;
    } else if (rec.justify == JUSTIFY_RIGHT) {
        readCaret();
        copyFrom(rec.caret - work.lineOffset);
        x = rec.left + rec.width - measureWidth(rec.text2) - kRightTextInset;
    } else if (rec.justify == JUSTIFY_CENTER) {
        if (rec.hscroll == 0) {
            work.centerStart = truncHalfSum(rec.left, rec.width, work.lineWidth);
            readCaret();
            cutAt(rec.caret - work.lineOffset);
            measure(rec.text);
            x = work.centerStart + rec.textWidth - kCentredTextShift;
        } else {
            x = rec.left;
        }
    } else {
        return;
    }
    // Every measurement uses the same metafont, so the latest height is one line's height.
    const int y = rec.top + rec.lineIndex * rec.textHeight - work.firstLine * rec.textHeight;
    place(x, y);
}

bool isLeftCellGroup(int justify) {
    return justify == CELL_JUSTIFY_TOP_LEFT || justify == CELL_JUSTIFY_CENTER_LEFT ||
           justify == CELL_JUSTIFY_BOTTOM_LEFT;
}

bool isRightCellGroup(int justify) {
    return justify == CELL_JUSTIFY_TOP_RIGHT || justify == CELL_JUSTIFY_CENTER_RIGHT ||
           justify == CELL_JUSTIFY_BOTTOM_RIGHT;
}

void Placement::table() {
    GetActiveTableCell(rec.panel, rec.control, &rec.activeCell);
    if (rec.activeCell.x <= 0 || rec.activeCell.y <= 0) return;
    GetTableCellAttribute(rec.panel, rec.control, rec.activeCell, ATTR_CELL_TYPE, &work.cellType);
    if (work.cellType != CELL_TYPE_STRING) return;

    rec.cell = rec.activeCell;
    GetTableCellRangeRect(rec.panel, rec.control, MakeRect(rec.cell.y, rec.cell.x, 1, 1),
                          &rec.cellRect);
    const Rect &r = rec.cellRect;

    GetTableCellVal(rec.panel, rec.control, rec.cell, rec.text, sizeof rec.text);
    const int wholeWidth = measureWidth(rec.text);
    GetTableColumnAttribute(rec.panel, rec.control, rec.cell.x, ATTR_COLUMN_WIDTH,
                            &work.columnWidth);
    GetTableCellAttribute(rec.panel, rec.control, rec.cell, ATTR_CELL_JUSTIFY, &rec.justify);

    readCaret();
    int x = 0;
    if (isLeftCellGroup(rec.justify)) {
        cutAt(rec.caret);
        measure(rec.text);
        // Text that fits its column is placed with no inset; only text as wide as the column or
        // wider counts as laid out like a string control's.
        x = r.left + rec.textWidth + (work.columnWidth > rec.textWidth ? 0 : kLeftTextInset);
    } else if (work.columnWidth > wholeWidth) {
        if (isRightCellGroup(rec.justify)) {
            copyFrom(rec.caret);
            x = r.left + r.width - measureWidth(rec.text2) - kCellRightInset;
        } else {
            work.centerStart = truncHalfSum(r.left, r.width, wholeWidth);
            cutAt(rec.caret);
            measure(rec.text);
            x = work.centerStart + rec.textWidth - kCentredTextShift;
        }
    } else {
        // Text wider than its column lies as if left-justified.
        cutAt(rec.caret);
        measure(rec.text);
        x = r.left + rec.textWidth + kLeftTextInset;
    }
    place(x, r.top);
}

// The one positioning step behind both instances' Proc_SetIMEWindowPosition.
void setCompositionPoint(ZEB_IMM_s *rec, int x, int y) {
    // The current form is read first so that its area keeps the input method's own value.
    ImmGetCompositionWindow(rec->himc, &rec->cf);
    switch (rec->style) {
        case CTRL_STRING:
        case CTRL_STRING_LS:
        case CTRL_TEXT_BOX:
        case CTRL_TEXT_BOX_LS: {
            const bool isString = rec->style == CTRL_STRING || rec->style == CTRL_STRING_LS;
            const int excess = (isString ? rec->height : rec->textHeight) - kImmWindowHeight;
            if (excess > 0) y = static_cast<int>(y + excess / 2.0);
            if (x > rec->left + rec->width) x = rec->left + rec->width;
            break;
        }
        case CTRL_TABLE:
        case CTRL_TABLE_LS: {
            const Rect &r = rec->cellRect;
            if (x > r.left + r.width) x = r.left + r.width;
            if (x < r.left) x = r.left;
            break;
        }
        default:
            break;
    }
    rec->cf.ptCurrentPos.x = x;
    rec->cf.ptCurrentPos.y = y;
    rec->cf.dwStyle = CFS_POINT;
    ImmSetCompositionWindow(rec->himc, &rec->cf);
}

ZEB_IMM_Work work1;
ZEB_IMM_Work work2;

}  // namespace

void Proc_SetIMEWindowPosition(ZEB_IMM_s *rec, int x, int y) {
    setCompositionPoint(rec, x, y);
}

void Proc_SetIMEWindowPosition2(ZEB_IMM_s *rec, int x, int y) {
    setCompositionPoint(rec, x, y);
}

void ZEB_IMM_AdjustIMMPosition_core(int panel, int control) {
    Placement{imm1, work1, Proc_SetIMEWindowPosition, 0, 0}.run(panel, control);
}

void ZEB_IMM_AdjustIMMPosition_core2(int panel, int control, int offset_x, int offset_y) {
    Placement{imm2, work2, Proc_SetIMEWindowPosition2, offset_x, offset_y}.run(panel, control);
}
