// SPDX-License-Identifier: MIT
// Table calls agree with the table on screen: cell rectangles are where the table draws its
// cells, in the panel's coordinates like the control's own top and left; cell values, types,
// justification and column widths read back as set; the active cell and its caret follow the
// table's current cell and editor. While a cell is edited, its value is the editor's text and
// the editor shows it justified as the cell does.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTableWidget>
#include <cstring>
#include <string>

#include "korean_text.h"
#include "panel_widgets.h"
#include "rte.h"
#include "table_editing.h"

using zeb_test::cp949;

namespace {

// SetUp passes this title to NewPanel and to findOnWindow to reach the panel's QTableWidget.
constexpr char kTitle[] = "table queries";

class TableQueries : public ::testing::Test {
protected:
    // Builds a table of four rows and three columns, two string columns and then one numeric
    // column, and shows the panel only afterwards so the widget exists to be found.
    void SetUp() override {
        panel = NewPanel(0, kTitle, 100, 100, 300, 500);
        ASSERT_GT(panel, 0);
        table = zeb_test::newSizedCtrl(panel, CTRL_TABLE, 30, 40, 400, 200);
        ASSERT_GT(table, 0);
        ASSERT_EQ(InsertTableColumns(panel, table, -1, 2, CELL_TYPE_STRING), 0);
        ASSERT_EQ(InsertTableColumns(panel, table, -1, 1, CELL_TYPE_NUMERIC), 0);
        ASSERT_EQ(InsertTableRows(panel, table, -1, 4), 0);
        ASSERT_EQ(DisplayPanel(panel), 0);
        widget = zeb_test::findOnWindow<QTableWidget>(kTitle);
        ASSERT_NE(widget, nullptr);
    }
    void TearDown() override { DiscardPanel(panel); }

    // Each helper starts its output at -1, an empty text or {-1, -1}, so a failed call that writes
    // nothing stays visible, and uses EXPECT so the test goes on.
    int cellAttribute(Point cell, int attribute) {
        int value = -1;
        EXPECT_EQ(GetTableCellAttribute(panel, table, cell, attribute, &value), 0);
        return value;
    }
    std::string cellValue(Point cell) {
        char buffer[64] = "";
        // The buffer size is the limit, so a value longer than 63 bytes would come back cut at a
        // character boundary.
        EXPECT_EQ(GetTableCellVal(panel, table, cell, buffer, sizeof buffer), 0);
        return buffer;
    }
    int caret() {
        int offset = -1;
        EXPECT_EQ(GetCtrlAttribute(panel, table, ATTR_CARET_OFFSET, &offset), 0);
        return offset;
    }
    // A Point holds the column in x and the row in y, both one-based: SetActiveTableCell with
    // Point{2, 3} makes the widget's current row 2 and current column 1, that is row 3, column 2.
    Point activeCell() {
        Point cell{-1, -1};
        EXPECT_EQ(GetActiveTableCell(panel, table, &cell), 0);
        return cell;
    }
    // Where the table draws a cell, in the coordinates of its parent (the panel's surface).
    QRect drawnCell(int row, int column) {
        const QRect r = widget->visualItemRect(widget->item(row - 1, column - 1));
        return QRect(widget->viewport()->mapTo(widget->parentWidget(), r.topLeft()), r.size());
    }

    int panel = 0;
    int table = 0;
    QTableWidget *widget = nullptr;
};

}  // namespace

TEST_F(TableQueries, InsertedCellsHaveTheirColumnsTypeAndAStartingJustification) {
    EXPECT_EQ(widget->rowCount(), 4);
    EXPECT_EQ(widget->columnCount(), 3);
    EXPECT_EQ(cellAttribute({1, 1}, ATTR_CELL_TYPE), CELL_TYPE_STRING);
    // {3, 4} is column 3, row 4, which lies in the numeric column.
    EXPECT_EQ(cellAttribute({3, 4}, ATTR_CELL_TYPE), CELL_TYPE_NUMERIC);
    EXPECT_EQ(cellAttribute({2, 2}, ATTR_CELL_JUSTIFY), CELL_JUSTIFY_CENTER_LEFT);
    // Rows inserted in the middle take each column's type too.
    ASSERT_EQ(InsertTableRows(panel, table, 2, 1), 0);
    // After a row is inserted at position 2, row 2 has the numeric type in column 3 and the string
    // type in column 1, like every other row.
    EXPECT_EQ(cellAttribute({3, 2}, ATTR_CELL_TYPE), CELL_TYPE_NUMERIC);
    EXPECT_EQ(cellAttribute({1, 2}, ATTR_CELL_TYPE), CELL_TYPE_STRING);
}

TEST_F(TableQueries, CellAttributesReadBackAndShow) {
    const struct {
        int justify;
        Qt::Alignment shown;
    } cases[] = {
        {CELL_JUSTIFY_TOP_LEFT, Qt::AlignTop | Qt::AlignLeft},
        {CELL_JUSTIFY_CENTER_RIGHT, Qt::AlignVCenter | Qt::AlignRight},
        {CELL_JUSTIFY_BOTTOM_CENTER, Qt::AlignBottom | Qt::AlignHCenter},
        {CELL_JUSTIFY_TOP_CENTER, Qt::AlignTop | Qt::AlignHCenter},
    };
    for (const auto &c : cases) {
        // Point{2, 3} is widget item(2, 1); each justification must read back and must also set
        // that item's Qt alignment.
        ASSERT_EQ(SetTableCellAttribute(panel, table, Point{2, 3}, ATTR_CELL_JUSTIFY, c.justify),
                  0);
        EXPECT_EQ(cellAttribute({2, 3}, ATTR_CELL_JUSTIFY), c.justify);
        EXPECT_EQ(Qt::Alignment(widget->item(2, 1)->textAlignment()), c.shown);
    }
    // 48 is refused as a justification and 7 as a cell type, so the cell keeps what it had.
    EXPECT_LT(SetTableCellAttribute(panel, table, Point{2, 3}, ATTR_CELL_JUSTIFY, 48), 0);
    EXPECT_LT(SetTableCellAttribute(panel, table, Point{2, 3}, ATTR_CELL_TYPE, 7), 0);
    // A picture cell is no longer editable in the widget.
    ASSERT_EQ(SetTableCellAttribute(panel, table, Point{1, 1}, ATTR_CELL_TYPE, CELL_TYPE_PICTURE),
              0);
    EXPECT_EQ(cellAttribute({1, 1}, ATTR_CELL_TYPE), CELL_TYPE_PICTURE);
    EXPECT_FALSE(widget->item(0, 0)->flags() & Qt::ItemIsEditable);
}

TEST_F(TableQueries, CellValuesAreCp949TextsShownAsHangul) {
    // Point{2, 4} is widget item(3, 1): CP949 text shows as the Hangul QString and reads back as
    // the same CP949 bytes.
    ASSERT_EQ(SetTableCellVal(panel, table, Point{2, 4}, cp949(u8"표 안의 한글").c_str()), 0);
    EXPECT_EQ(widget->item(3, 1)->text(), QString::fromUtf8(u8"표 안의 한글"));
    char buffer[32];
    ASSERT_EQ(GetTableCellVal(panel, table, Point{2, 4}, buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), cp949(u8"표 안의 한글"));
    std::memset(buffer, 'X', sizeof buffer);
    // A limit of 4 leaves three bytes plus the terminator: "표" takes two bytes and the space one,
    // and the next character's two bytes do not fit. buffer[4] keeping its 'X' proves nothing is
    // written past the limit.
    ASSERT_EQ(GetTableCellVal(panel, table, Point{2, 4}, buffer, 4), 0);
    EXPECT_EQ(std::string(buffer), cp949(u8"표 "));  // a fourth byte would split the next character
    EXPECT_EQ(buffer[4], 'X');
    // A numeric cell holds a number and has no text to copy.
    ASSERT_EQ(SetTableCellVal(panel, table, Point{3, 1}, 2.5), 0);
    EXPECT_EQ(widget->item(0, 2)->data(Qt::DisplayRole).toDouble(), 2.5);
    // The numeric cell holds 2.5 as a number in the widget, and a text read of it is refused.
    EXPECT_LT(GetTableCellVal(panel, table, Point{3, 1}, buffer, sizeof buffer), 0);
    EXPECT_LT(GetTableCellVal(panel, table, Point{4, 1}, buffer, sizeof buffer), 0)
        << "no column 4";
    EXPECT_LT(GetTableCellVal(panel, table, Point{1, 0}, buffer, sizeof buffer), 0) << "no row 0";
}

TEST_F(TableQueries, CellRectanglesAreWhereTheTableDrawsItsCells) {
    // Column 2 is widget column 1; its width is set before the rectangles are checked, so they
    // reflect a width that is not the default.
    ASSERT_EQ(SetTableColumnAttribute(panel, table, 2, ATTR_COLUMN_WIDTH, 130), 0);
    int width = 0;
    ASSERT_EQ(GetTableColumnAttribute(panel, table, 2, ATTR_COLUMN_WIDTH, &width), 0);
    EXPECT_EQ(width, 130);
    EXPECT_EQ(widget->columnWidth(1), 130);

    int left = 0, top = 0;
    ASSERT_EQ(GetCtrlAttribute(panel, table, ATTR_LEFT, &left), 0);
    ASSERT_EQ(GetCtrlAttribute(panel, table, ATTR_TOP, &top), 0);
    // Every cell's rectangle must equal where it is drawn and lie at or right of and below the
    // control's own left and top, which shows both use panel coordinates.
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 3; ++column) {
            Rect r{};
            ASSERT_EQ(GetTableCellRangeRect(panel, table, MakeRect(row, column, 1, 1), &r), 0);
            const QRect drawn = drawnCell(row, column);
            EXPECT_EQ(QRect(r.left, r.top, r.width, r.height), drawn) << row << "," << column;
            EXPECT_GE(r.left, left);  // inside the control, in the same coordinates
            EXPECT_GE(r.top, top);
        }
    }
    Rect range{};
    // MakeRect(2, 2, 2, 2) covers rows 2 to 3 and columns 2 to 3, so its rectangle is the union of
    // the drawn cells (2, 2) and (3, 3).
    ASSERT_EQ(GetTableCellRangeRect(panel, table, MakeRect(2, 2, 2, 2), &range), 0);
    EXPECT_EQ(QRect(range.left, range.top, range.width, range.height),
              drawnCell(2, 2).united(drawnCell(3, 3)));
    // Starting at row 4 with a height of 2 reaches row 5, past the four rows; a zero height and a
    // width of 2147483647 are refused too.
    EXPECT_LT(GetTableCellRangeRect(panel, table, MakeRect(4, 3, 2, 1), &range), 0) << "row 5";
    EXPECT_LT(GetTableCellRangeRect(panel, table, MakeRect(1, 1, 0, 1), &range), 0);
    EXPECT_LT(GetTableCellRangeRect(panel, table, MakeRect(1, 1, 1, 2147483647), &range), 0);
}

TEST_F(TableQueries, ActiveCellFollowsTheCurrentCell) {
    // Point{0, 0} leaves the table with no current cell, and the active cell reads back as 0, 0.
    ASSERT_EQ(SetActiveTableCell(panel, table, Point{0, 0}), 0);
    EXPECT_EQ(widget->currentRow(), -1);
    EXPECT_EQ(activeCell().x, 0);
    EXPECT_EQ(activeCell().y, 0);
    ASSERT_EQ(SetActiveTableCell(panel, table, Point{2, 3}), 0);
    EXPECT_EQ(widget->currentRow(), 2);
    EXPECT_EQ(widget->currentColumn(), 1);
    EXPECT_EQ(activeCell().x, 2);
    EXPECT_EQ(activeCell().y, 3);
    widget->setCurrentCell(0, 2);  // as a click would
    // Widget cell (0, 2) is row 1, column 3, so the active cell reads as x 3, y 1.
    EXPECT_EQ(activeCell().x, 3);
    EXPECT_EQ(activeCell().y, 1);
    EXPECT_LT(SetActiveTableCell(panel, table, Point{9, 1}), 0);
    EXPECT_EQ(activeCell().x, 3) << "a refused cell changes nothing";
}

// With no editor open the caret is at the end of the text, counted in characters: four Hangul
// characters give 4, not their eight CP949 bytes. Setting the caret opens the editor at that
// position, and cursor moves in the editor then read back.
TEST_F(TableQueries, CaretIsTheCellEditorsCursor) {
    ASSERT_EQ(SetTableCellVal(panel, table, Point{1, 2}, cp949(u8"가나다라").c_str()), 0);
    ASSERT_EQ(SetActiveTableCell(panel, table, Point{1, 2}), 0);
    int caret = -1;
    ASSERT_EQ(GetCtrlAttribute(panel, table, ATTR_CARET_OFFSET, &caret), 0);
    EXPECT_EQ(caret, 4) << "not editing: the end of the text";
    ASSERT_EQ(SetCtrlAttribute(panel, table, ATTR_CARET_OFFSET, 2), 0);
    QLineEdit *editor = widget->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr) << "setting the caret opens the cell for editing";
    EXPECT_EQ(editor->cursorPosition(), 2);
    editor->setCursorPosition(1);  // as the user moves it
    ASSERT_EQ(GetCtrlAttribute(panel, table, ATTR_CARET_OFFSET, &caret), 0);
    EXPECT_EQ(caret, 1);
}

TEST_F(TableQueries, CellValueIsTheEditorsTextWhileTheCellIsEdited) {
    ASSERT_EQ(SetTableCellVal(panel, table, Point{1, 2}, cp949(u8"가나").c_str()), 0);
    ASSERT_EQ(SetTableCellVal(panel, table, Point{2, 2}, cp949(u8"옆 칸").c_str()), 0);
    ASSERT_EQ(SetActiveTableCell(panel, table, Point{1, 2}), 0);
    // The editor's cursor starts after the first character, so typing "다x" with "ㅎ" left in
    // composition makes the value 가다x나 with the caret at 3, while the table item still holds the
    // committed 가나.
    QLineEdit *editor = zeb_test::editCurrentCell(*widget, 1);
    ASSERT_NE(editor, nullptr);
    zeb_test::typeInto(editor, QString::fromUtf8(u8"다x"), QString::fromUtf8(u8"ㅎ"));
    EXPECT_EQ(cellValue({1, 2}), cp949(u8"가다x나")) << "a composition in progress is not text yet";
    EXPECT_EQ(caret(), 3);
    EXPECT_EQ(widget->item(1, 0)->text(), QString::fromUtf8(u8"가나")) << "nothing committed";
    EXPECT_EQ(cellValue({2, 2}), cp949(u8"옆 칸")) << "another cell keeps its own value";

    // Escape cancels the edit: the value falls back to the committed 가나 and the caret goes to its
    // end, 2.
    zeb_test::pressKey(editor, Qt::Key_Escape);
    EXPECT_EQ(cellValue({1, 2}), cp949(u8"가나")) << "a cancelled edit leaves the committed text";
    EXPECT_EQ(caret(), 2);

    editor = zeb_test::editCurrentCell(*widget, 2);
    ASSERT_NE(editor, nullptr);
    zeb_test::typeInto(editor, QString::fromUtf8(u8"라"));
    zeb_test::pressKey(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits from the event loop
    // With no editor left open, the item and the cell value both hold the committed 가나라.
    ASSERT_EQ(zeb_test::openEditor(*widget), nullptr);
    EXPECT_EQ(widget->item(1, 0)->text(), QString::fromUtf8(u8"가나라"));
    EXPECT_EQ(cellValue({1, 2}), cp949(u8"가나라"));
}

// The editor shows the text where the cell showed it, and a justification set while the user
// types moves the text without losing what was typed.
TEST_F(TableQueries, CellEditorIsJustifiedLikeItsCell) {
    const struct {
        int justify;
        Qt::Alignment shown;
    } cases[] = {
        {CELL_JUSTIFY_CENTER_LEFT, Qt::AlignVCenter | Qt::AlignLeft},
        {CELL_JUSTIFY_TOP_RIGHT, Qt::AlignTop | Qt::AlignRight},
        {CELL_JUSTIFY_BOTTOM_CENTER, Qt::AlignBottom | Qt::AlignHCenter},
    };
    ASSERT_EQ(SetTableCellVal(panel, table, Point{2, 3}, cp949(u8"가나").c_str()), 0);
    ASSERT_EQ(SetActiveTableCell(panel, table, Point{2, 3}), 0);
    // Each justification is set while no editor is open; the editor opened afterwards must carry
    // the matching alignment, and Escape closes it before the next case.
    for (const auto &c : cases) {
        ASSERT_EQ(SetTableCellAttribute(panel, table, Point{2, 3}, ATTR_CELL_JUSTIFY, c.justify),
                  0);
        QLineEdit *editor = zeb_test::editCurrentCell(*widget, 1);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->alignment(), c.shown) << "justify " << c.justify;
        EXPECT_EQ(cellAttribute({2, 3}, ATTR_CELL_JUSTIFY), c.justify);
        zeb_test::pressKey(editor, Qt::Key_Escape);
    }

    QLineEdit *editor = zeb_test::editCurrentCell(*widget, 1);
    ASSERT_NE(editor, nullptr);
    zeb_test::typeInto(editor, QString::fromUtf8(u8"다"));
    // Changing the justification mid-typing realigns the open editor, keeps the typed 다 (value
    // 가다나) and leaves the caret after it at 2.
    ASSERT_EQ(SetTableCellAttribute(panel, table, Point{2, 3}, ATTR_CELL_JUSTIFY,
                                    CELL_JUSTIFY_CENTER_RIGHT),
              0);
    EXPECT_EQ(editor->alignment(), Qt::AlignVCenter | Qt::AlignRight);
    EXPECT_EQ(cellValue({2, 3}), cp949(u8"가다나"));
    EXPECT_EQ(caret(), 2);
    // A new value set by the program does reach the open editor.
    ASSERT_EQ(SetTableCellVal(panel, table, Point{2, 3}, "xyz"), 0);
    EXPECT_EQ(editor->text(), QStringLiteral("xyz"));
    EXPECT_EQ(cellValue({2, 3}), "xyz");
}

// The caret and the value of the active cell are its own, even while another cell is edited.
TEST_F(TableQueries, AnEditorOnAnotherCellIsNotTheActiveCells) {
    ASSERT_EQ(SetTableCellVal(panel, table, Point{1, 1}, "abc"), 0);
    ASSERT_EQ(SetTableCellVal(panel, table, Point{2, 1}, "xy"), 0);
    ASSERT_EQ(SetActiveTableCell(panel, table, Point{1, 1}), 0);
    // The active cell is column 1, row 1, but the editor opens on widget item(0, 1), column 2, row
    // 1, so its text and cursor belong to that cell.
    widget->editItem(widget->item(0, 1));
    QLineEdit *editor = zeb_test::openEditor(*widget);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(activeCell().x, 1) << "the edited cell did not become the active one";
    editor->setText(QStringLiteral("xyz!"));
    editor->setCursorPosition(1);
    // The caret of the active cell is the end of "abc", 3, not the other editor's cursor at 1.
    EXPECT_EQ(caret(), 3) << "the active cell is not being edited: the end of its text";
    EXPECT_EQ(cellValue({1, 1}), "abc");
    EXPECT_EQ(cellValue({2, 1}), "xyz!");
}

// No fixture: the panel has only a string control, and table calls on it or on the id 12345, which
// names no control, are refused.
TEST(TableQueryErrors, OnlyTablesAnswer) {
    const int panel = NewPanel(0, "not a table", 10, 10, 100, 100);
    ASSERT_GT(panel, 0);
    const int text = NewCtrl(panel, CTRL_STRING, "", 10, 10);
    Point cell{};
    EXPECT_LT(GetActiveTableCell(panel, text, &cell), 0);
    EXPECT_LT(InsertTableRows(panel, text, -1, 1), 0);
    EXPECT_LT(GetActiveTableCell(panel, 12345, &cell), 0);
    // MakeRect takes top, left, height and width in that order.
    const Rect r = MakeRect(1, 2, 3, 4);
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.height, 3);
    EXPECT_EQ(r.width, 4);
    DiscardPanel(panel);
}
