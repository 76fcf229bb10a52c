// SPDX-License-Identifier: MIT
// The composition window of a table cell being edited lies on the caret the cell's editor shows:
// in left, right and centred cells, before and after the user types into the editor (text not
// yet committed to the cell). The caret is the one the editor widget reports to the desktop
// input method, mapped into the panel.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTableWidget>
#include <string>

#include <ZebLib.h>
#include <rte.h>

#include "imm_fixture.h"
#include "korean_text.h"
#include "panel_widgets.h"
#include "table_editing.h"

namespace {

using zeb_test::ImePoint;

// The table placement corrects the measured caret by at most 3 pixels (+3, -3 or -2), so that
// is how far the point may lie from the caret the editor shows.
constexpr int kCorrection = 3;

struct EditCase {
    const char *name;
    int justify;
    const char8_t *committed;  // the cell's value before the edit
    int caret;                 // where the user puts the caret before typing
    const char8_t *typed;      // committed into the editor by the input method
};

class ImmTableEditorTest : public zeb_test::ImmFixture {
protected:
    void SetUp() override {
        ImmFixture::SetUp();
        table_ = addControl(CTRL_TABLE, 40, 60, 600, 200);
        InsertTableRows(panel_, table_, 1, 3);
        InsertTableColumns(panel_, table_, 1, 2, CELL_TYPE_STRING);
        SetTableColumnAttribute(panel_, table_, 2, ATTR_COLUMN_WIDTH, 150);
        widget_ = zeb_test::findOnWindow<QTableWidget>("imm");
        ASSERT_NE(widget_, nullptr);
    }

    Rect cellRect(Point cell) {
        Rect r{};
        EXPECT_EQ(GetTableCellRangeRect(panel_, table_, MakeRect(cell.y, cell.x, 1, 1), &r), 0);
        return r;
    }

    // Opens the cell's editor as the user does and types the case's text; null on failure.
    QLineEdit *edit(Point cell, const EditCase &c) {
        SetTableCellVal(panel_, table_, cell, zeb_test::cp949(c.committed).c_str());
        SetTableCellAttribute(panel_, table_, cell, ATTR_CELL_JUSTIFY, c.justify);
        SetActiveTableCell(panel_, table_, cell);
        QLineEdit *editor = zeb_test::editCurrentCell(*widget_, c.caret);
        if (editor == nullptr) return nullptr;
        zeb_test::typeInto(editor, QString::fromUtf8(c.typed));
        // A line edit lays out justified text when it paints, as it does on screen before the
        // user sees the caret.
        editor->repaint();
        return editor;
    }

    // The caret rectangle the editor reports to the input method, in the panel's coordinates
    // (those of the cell rectangles). The editor's own answer, not the one the engine gives the
    // input method once a point is placed.
    QRect caretInPanel(const QLineEdit &editor) const {
        const QRect r = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return QRect(editor.mapTo(widget_->parentWidget(), r.topLeft()), r.size());
    }

    int table_ = 0;
    QTableWidget *widget_ = nullptr;
};

TEST_F(ImmTableEditorTest, PointLiesOnTheEditorsCaret) {
    const EditCase cases[] = {
        {"left, untyped", CELL_JUSTIFY_CENTER_LEFT, u8"가나 ab", 1, u8""},
        {"left, typed", CELL_JUSTIFY_TOP_LEFT, u8"가나 ab", 1, u8"다라xy"},
        {"right, untyped", CELL_JUSTIFY_CENTER_RIGHT, u8"가나 ab", 1, u8""},
        {"right, typed", CELL_JUSTIFY_TOP_RIGHT, u8"가나 ab", 1, u8"다라xy"},
        {"right, typed into an empty cell", CELL_JUSTIFY_BOTTOM_RIGHT, u8"", 0, u8"abc가"},
        {"centred, untyped", CELL_JUSTIFY_CENTER_CENTER, u8"가나 ab", 3, u8""},
        {"centred, typed", CELL_JUSTIFY_TOP_CENTER, u8"가나 ab", 1, u8"다라xy"},
        // Typing past the column's width: the editor widens and shows the text from the left.
        {"right, typed past the column", CELL_JUSTIFY_CENTER_RIGHT, u8"가나다라마바사", 2,
         u8"아자차카타파하 abc"},
        {"centred, typed past the column", CELL_JUSTIFY_CENTER_CENTER, u8"가나다라마바사", 2,
         u8"아자차카타파하 abc"},
    };
    const Point cell{2, 2};
    const Rect r = cellRect(cell);
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *editor = edit(cell, c);
        ASSERT_NE(editor, nullptr);
        ZEB_IMM_AdjustIMMPosition(panel_, table_, EVENT_KEYPRESS);
        const ImePoint point = placed();
        const QRect caret = caretInPanel(*editor);
        ASSERT_LT(caret.center().x(), r.left + r.width) << "the caret is inside the cell";
        EXPECT_NEAR(point.first, caret.center().x(), kCorrection);
        // The point is the top of the cell the caret's line is in.
        EXPECT_EQ(point.second, r.top);
        EXPECT_GE(caret.top(), r.top);
        EXPECT_LE(caret.bottom(), r.top + r.height);
        zeb_test::pressKey(editor, Qt::Key_Escape);
    }
}

// Typed beyond the cell's right edge, the caret lies over the next cells; the point stays at the
// cell's edge, as for every table placement.
TEST_F(ImmTableEditorTest, CaretTypedPastTheCellIsHeldAtItsRightEdge) {
    const Point cell{2, 3};
    const Rect r = cellRect(cell);
    for (int justify :
         {CELL_JUSTIFY_CENTER_LEFT, CELL_JUSTIFY_CENTER_RIGHT, CELL_JUSTIFY_CENTER_CENTER}) {
        SCOPED_TRACE(justify);
        const EditCase c{"", justify, u8"가나다라마바사아자", 9, u8"차카타파하 abcdef"};
        QLineEdit *editor = edit(cell, c);
        ASSERT_NE(editor, nullptr);
        ZEB_IMM_AdjustIMMPosition(panel_, table_, EVENT_KEYPRESS);
        ASSERT_GT(caretInPanel(*editor).left(), r.left + r.width);
        EXPECT_EQ(placed(), ImePoint(r.left + r.width, r.top));
        zeb_test::pressKey(editor, Qt::Key_Escape);
    }
}

}  // namespace
