// SPDX-License-Identifier: MIT
// textbox_queries.cpp - GetNumTextBoxLines, GetTextBoxLineIndexFromOffset, GetTextBoxLineOffset
// and GetTextBoxLine over the text box's QPlainTextEdit.
//
// Text boxes do not wrap, so a line is a paragraph of the document: it ends at a line break,
// and a text that ends with a line break has an empty last line (where the caret can stand).
// Offsets count characters with each line break as one, as the caret offset does. An empty
// text box has no lines at all; callers test for that before asking for a line.
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include "common/cp949.h"
#include "rte.h"
#include "toolkit/application.h"
#include "toolkit/codepage.h"
#include "ui/control_kinds.h"
#include "ui/registry.h"

namespace {

// The text box's document, or a negative code: unknown panel or control, or another kind.
struct TextBoxLookup {
    const QTextDocument *document = nullptr;
    int error = RTE_SUCCESS;
};

TextBoxLookup findTextBox(int panel, int control) {
    if (!rte::hasDisplay()) return {nullptr, RTE_ERR_NO_DISPLAY};
    const int style = rte::ui::controlStyle(panel, control);
    if (style < 0) return {nullptr, style};
    if (!rte::ui::describe(rte::ui::Kind::TextBox).hasStyle(style))
        return {nullptr, RTE_ERR_INVALID_CONTROL};
    auto *edit = qobject_cast<QPlainTextEdit *>(rte::ui::controlWidget(panel, control));
    if (edit == nullptr) return {nullptr, RTE_ERR_INVALID_CONTROL};
    return {edit->document(), RTE_SUCCESS};
}

int lineCount(const QTextDocument &document) {
    return document.isEmpty() ? 0 : document.blockCount();
}

// The line `lineIndex`, or an invalid block when there is no such line.
QTextBlock lineAt(const QTextDocument &document, int lineIndex) {
    if (lineIndex < 0 || lineIndex >= lineCount(document)) return {};
    return document.findBlockByNumber(lineIndex);
}

}  // namespace

extern "C" {

RTE_API int GetNumTextBoxLines(int panel, int control, int *numLines) {
    if (numLines == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    const TextBoxLookup box = findTextBox(panel, control);
    if (box.error < 0) return box.error;
    *numLines = lineCount(*box.document);
    return RTE_SUCCESS;
}

// An offset past the end of the text is on the last line; an empty text box answers line 0.
RTE_API int GetTextBoxLineIndexFromOffset(int panel, int control, int offset, int *lineIndex) {
    if (lineIndex == nullptr || offset < 0) return RTE_ERR_INVALID_ARGUMENT;
    const TextBoxLookup box = findTextBox(panel, control);
    if (box.error < 0) return box.error;
    const QTextBlock block = box.document->findBlock(offset);
    *lineIndex = block.isValid() ? block.blockNumber() : box.document->lastBlock().blockNumber();
    return RTE_SUCCESS;
}

RTE_API int GetTextBoxLineOffset(int panel, int control, int lineIndex, int *offset) {
    if (offset == nullptr) return RTE_ERR_INVALID_ARGUMENT;
    const TextBoxLookup box = findTextBox(panel, control);
    if (box.error < 0) return box.error;
    const QTextBlock line = lineAt(*box.document, lineIndex);
    if (!line.isValid()) return RTE_ERR_INVALID_ARGUMENT;
    *offset = line.position();
    return RTE_SUCCESS;
}

// A line that does not exist leaves an empty text in the buffer and reports the bad index.
RTE_API int GetTextBoxLine(int panel, int control, int lineIndex, char *buffer, size_t bufferSize) {
    if (buffer == nullptr && bufferSize > 0) return RTE_ERR_INVALID_ARGUMENT;
    zeb::cp949::copyBounded(buffer, bufferSize, "");
    const TextBoxLookup box = findTextBox(panel, control);
    if (box.error < 0) return box.error;
    const QTextBlock line = lineAt(*box.document, lineIndex);
    if (!line.isValid()) return RTE_ERR_INVALID_ARGUMENT;
    zeb::cp949::copyBounded(buffer, bufferSize, rte::toCp949(line.text()));
    return RTE_SUCCESS;
}

}  // extern "C"
