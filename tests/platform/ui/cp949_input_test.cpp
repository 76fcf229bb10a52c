// SPDX-License-Identifier: MIT
// What the user enters is held to CP949: every way in (typing, an input-method commit, paste,
// drop) to every editable text (string control, text box, table cell) refuses what CP949 cannot
// hold, keeps the rest and says so at the control; the program reads byte for byte what the
// control shows, and never a substitute.
#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <string>

#include "rte.h"
#include "ui_test_support.h"

namespace {

constexpr int kString = 3, kTextBox = 12, kTable = 13;
constexpr Point kCell{1, 1};

enum class Entry { String, TextBox, TableCell };
enum class Way { Typed, InputMethod, Paste, Drop };

const char *nameOf(Entry e) {
    switch (e) {
        case Entry::String:
            return "string control";
        case Entry::TextBox:
            return "text box";
        case Entry::TableCell:
            return "table cell";
    }
    return "";
}

const char *nameOf(Way w) {
    switch (w) {
        case Way::Typed:
            return "typed";
        case Way::InputMethod:
            return "input-method commit";
        case Way::Paste:
            return "paste";
        case Way::Drop:
            return "drop";
    }
    return "";
}

QString u(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// Types a text one character (one key) at a time, as the window system delivers keys: an emoji
// is one key event whose text is a surrogate pair.
void typeText(QWidget *w, const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void commitFromInputMethod(QWidget *w, const QString &text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(w, &commit);
}

void paste(QWidget *w, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(w, QKeySequence::Paste);
}

// Drops the text at the end of what the widget shows.
void drop(QWidget *w, const QString &text) {
    QMimeData data;
    data.setText(text);
    auto *area = qobject_cast<QAbstractScrollArea *>(w);
    QWidget *target = area ? area->viewport() : w;
    const QPoint at(target->width() - 4, target->height() / 2);
    // A drop reaches only the widget that took the drag when it entered.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
}

void enter(QWidget *w, Way way, const QString &text) {
    switch (way) {
        case Way::Typed:
            typeText(w, text);
            break;
        case Way::InputMethod:
            commitFromInputMethod(w, text);
            break;
        case Way::Paste:
            paste(w, text);
            break;
        case Way::Drop:
            drop(w, text);
            break;
    }
}

QString tooltip() {
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

class Cp949Input : public ::testing::Test {
protected:
    void SetUp() override {
        panel = showActiveMainPanel();
        ASSERT_GT(panel, 0);
        ASSERT_EQ(SetCtrlAttribute(panel, kString, ATTR_MAX_ENTRY_LENGTH, 0), RTE_SUCCESS);
        ASSERT_EQ(SetCtrlVal(panel, kString, ""), RTE_SUCCESS);
        ASSERT_EQ(SetCtrlVal(panel, kTextBox, ""), RTE_SUCCESS);
        ASSERT_EQ(SetTableCellVal(panel, kTable, kCell, ""), RTE_SUCCESS);
        QToolTip::hideText();
    }
    void TearDown() override {
        QToolTip::hideText();
        DiscardPanel(panel);
        clearSeen();
    }

    QTableWidget *table() { return static_cast<QTableWidget *>(bodyOf(panel, kTable)); }

    // The widget that takes the user's input, with the focus: for a table cell, its editor.
    QWidget *focusOn(Entry entry) {
        QWidget *w = nullptr;
        if (entry == Entry::TableCell) {
            EXPECT_EQ(SetActiveTableCell(panel, kTable, kCell), RTE_SUCCESS);
            EXPECT_EQ(SetCtrlAttribute(panel, kTable, ATTR_CARET_OFFSET, 1000), RTE_SUCCESS);
            for (QLineEdit *editor : table()->viewport()->findChildren<QLineEdit *>())
                if (editor->isVisible()) w = editor;
        } else {
            const int control = entry == Entry::String ? kString : kTextBox;
            EXPECT_EQ(SetCtrlAttribute(panel, control, ATTR_CARET_OFFSET, 1000), RTE_SUCCESS);
            w = bodyOf(panel, control);
        }
        if (!w) return nullptr;
        w->setFocus(Qt::OtherFocusReason);
        pumpFor(5);
        return w;
    }

    // Every entry emptied, then the focus on `entry`'s widget.
    QWidget *focusOnEmpty(Entry entry) {
        SetCtrlVal(panel, kString, "");
        SetCtrlVal(panel, kTextBox, "");
        SetTableCellVal(panel, kTable, kCell, "");
        return focusOn(entry);
    }

    // Ends the edit the way a user does where it takes that: Enter in a cell's editor, which
    // stores the text and closes the editor once the key has been handled.
    void finish(Entry entry, QWidget *w) {
        if (entry != Entry::TableCell) return;
        QPointer<QWidget> editor = w;
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_TRUE(pumpUntil([&] { return !editor || !editor->isVisible(); }));
    }

    QString shown(Entry entry) {
        switch (entry) {
            case Entry::String:
                return static_cast<QLineEdit *>(bodyOf(panel, kString))->text();
            case Entry::TextBox:
                return static_cast<QPlainTextEdit *>(bodyOf(panel, kTextBox))->toPlainText();
            case Entry::TableCell:
                return table()->item(kCell.y - 1, kCell.x - 1)->text();
        }
        return {};
    }

    // What the program reads: GetCtrlVal's text, or the cell's value.
    std::string stored(Entry entry) {
        std::string buffer(300, '\x7f');
        const int rc = entry == Entry::TableCell
                           ? GetTableCellVal(panel, kTable, kCell, buffer.data(), buffer.size())
                           : GetCtrlValString(panel, entry == Entry::String ? kString : kTextBox,
                                              buffer.data(), buffer.size());
        EXPECT_EQ(rc, RTE_SUCCESS);
        return buffer.c_str();
    }

    int panel = 0;
};

constexpr Entry kEntries[] = {Entry::String, Entry::TextBox, Entry::TableCell};
constexpr Way kWays[] = {Way::Typed, Way::InputMethod, Way::Paste, Way::Drop};

TEST_F(Cp949Input, EveryWayInRefusesWhatCp949CannotHoldAndKeepsTheRest) {
    // An emoji (a surrogate pair), a Hanja outside KS X 1001, a Hanja and a syllable (똠, only
    // in the extended range) that CP949 holds, and an accented Latin letter it does not.
    const QString mixed = u("ab😀丂漢똠éc");
    const QString kept = u("ab漢똠c");
    for (Entry entry : kEntries) {
        for (Way way : kWays) {
            SCOPED_TRACE(std::string(nameOf(entry)) + ", " + nameOf(way));
            ASSERT_EQ(SetCtrlVal(panel, kString, ""), RTE_SUCCESS);
            ASSERT_EQ(SetCtrlVal(panel, kTextBox, ""), RTE_SUCCESS);
            ASSERT_EQ(SetTableCellVal(panel, kTable, kCell, ""), RTE_SUCCESS);
            QToolTip::hideText();
            QWidget *w = focusOn(entry);
            ASSERT_NE(w, nullptr);

            enter(w, way, mixed);
            if (way != Way::Typed) {
                // A typed key after the refused ones has already taken the tooltip away.
                const QString tip = tooltip();
                for (const char *refused : {"😀", "丂", "é"})
                    EXPECT_TRUE(tip.contains(u(refused))) << tip.toStdString();
                for (const char *taken : {"漢", "똠"})
                    EXPECT_FALSE(tip.contains(u(taken))) << tip.toStdString();
            }
            finish(entry, w);
            EXPECT_EQ(shown(entry), kept);
            EXPECT_EQ(stored(entry), cp949(kept.toStdString()));
        }
    }
}

TEST_F(Cp949Input, ARefusedKeyLeavesTheTextAsItWasAndSaysWhy) {
    const struct {
        const char *typed, *named;
    } keys[] = {{"😀", "😀"}, {"丂", "丂"}, {"é", "é"}, {"\xEF\xBF\xBD", "\xEF\xBF\xBD"}};
    for (Entry entry : {Entry::String, Entry::TextBox}) {
        QWidget *w = focusOn(entry);
        ASSERT_NE(w, nullptr);
        enter(w, Way::Typed, u("가"));
        for (const auto &k : keys) {
            SCOPED_TRACE(std::string(nameOf(entry)) + ", " + k.typed);
            QToolTip::hideText();
            typeText(w, u(k.typed));  // press and release: the tooltip outlives the release
            EXPECT_TRUE(tooltip().contains(u(k.named))) << tooltip().toStdString();
            EXPECT_EQ(shown(entry), u("가"));
            EXPECT_EQ(stored(entry), cp949("가"));
        }
    }
    // Nothing taken is no edit: leaving the string control reports no commit.
    focusOn(Entry::String);
    SetCtrlVal(panel, kString, cp949("가").c_str());
    clearSeen();
    typeText(bodyOf(panel, kString), u("😀"));
    focusOn(Entry::TextBox);
    const std::vector<int> events = eventsOf(panel, kString);
    EXPECT_EQ(std::count(events.begin(), events.end(), EVENT_COMMIT), 0);
}

// Input of nothing but refused characters over a selection is no edit at all: the selected text
// stays, still selected, instead of being deleted for nothing. (A drop inserts where it falls
// and never replaces the selection.)
TEST_F(Cp949Input, RefusedInputOverASelectionLeavesItInPlace) {
    const auto editorText = [](QWidget *w) {
        if (auto *line = qobject_cast<QLineEdit *>(w)) return line->text();
        return static_cast<QPlainTextEdit *>(w)->toPlainText();
    };
    for (Entry entry : kEntries) {
        for (Way way : {Way::Typed, Way::InputMethod, Way::Paste}) {
            SCOPED_TRACE(std::string(nameOf(entry)) + ", " + nameOf(way));
            QWidget *w = focusOnEmpty(entry);
            ASSERT_NE(w, nullptr);
            enter(w, Way::Typed, u("가나"));
            QTest::keySequence(w, QKeySequence::SelectAll);
            enter(w, way, u("😀é"));
            EXPECT_EQ(editorText(w), u("가나"));
            enter(w, Way::Typed, u("다"));  // replaces the selection, if it is still there
            finish(entry, w);
            EXPECT_EQ(shown(entry), u("다"));
        }
    }
}

TEST_F(Cp949Input, AcceptedCharactersPassWithoutATooltip) {
    // Characters CP949 holds, whatever their script: the extended Hangul range, Hanja of
    // KS X 1001, the Latin letters and signs it has.
    const QString text = u("똠뷁 漢字 Æß½€ ㄱㅎ x");
    for (Entry entry : kEntries) {
        for (Way way : {Way::Typed, Way::InputMethod, Way::Paste}) {
            SCOPED_TRACE(std::string(nameOf(entry)) + ", " + nameOf(way));
            QWidget *w = focusOnEmpty(entry);
            ASSERT_NE(w, nullptr);
            enter(w, way, text);
            EXPECT_EQ(tooltip(), QString());
            finish(entry, w);
            EXPECT_EQ(shown(entry), text);
            EXPECT_EQ(stored(entry), cp949(text.toStdString()));
        }
    }
}

TEST_F(Cp949Input, InputMethodCommitKeepsItsCompositionGoing) {
    // Hangul composing while a refused Hanja is committed: the commit loses the Hanja, the
    // syllable being composed stays on screen, and its own commit comes through.
    for (Entry entry : kEntries) {
        SCOPED_TRACE(nameOf(entry));
        QWidget *w = focusOn(entry);
        ASSERT_NE(w, nullptr);
        QInputMethodEvent composing(u("하"), {});
        composing.setCommitString(u("漢丂"));
        QCoreApplication::sendEvent(w, &composing);
        EXPECT_TRUE(tooltip().contains(u("丂")));
        EXPECT_EQ(w->inputMethodQuery(Qt::ImSurroundingText).toString(), u("漢"));
        QInputMethodEvent done;
        done.setCommitString(u("한"));
        QCoreApplication::sendEvent(w, &done);
        finish(entry, w);
        EXPECT_EQ(shown(entry), u("漢한"));
        EXPECT_EQ(stored(entry), cp949("漢한"));
    }
}

TEST_F(Cp949Input, EntryLimitCountsTheTextAsItWillBeStored) {
    ASSERT_EQ(SetCtrlAttribute(panel, kString, ATTR_MAX_ENTRY_LENGTH, 9), RTE_SUCCESS);
    ASSERT_EQ(SetCtrlVal(panel, kString, "abcdefg"), RTE_SUCCESS);
    QWidget *w = focusOn(Entry::String);
    static_cast<QLineEdit *>(w)->end(false);
    // The refused emoji takes no room: the syllable fills the last two bytes.
    paste(w, u("😀가"));
    EXPECT_EQ(shown(Entry::String), u("abcdefg가"));
    // Nothing more fits: nothing of a paste goes in, refused characters or not.
    paste(w, u("é나"));
    EXPECT_EQ(stored(Entry::String), cp949("abcdefg가"));
}

// A string control or text box that is full, or nearly: every way in keeps what fits of what
// comes in, cut at a character boundary, and the tooltip says the limit.
TEST_F(Cp949Input, ByteLimitKeepsWhatFitsAndSaysTheLimit) {
    for (Entry entry : {Entry::String, Entry::TextBox}) {
        const int control = entry == Entry::String ? kString : kTextBox;
        ASSERT_EQ(SetCtrlAttribute(panel, control, ATTR_MAX_ENTRY_LENGTH, 9), RTE_SUCCESS);
        for (Way way : kWays) {
            SCOPED_TRACE(std::string(nameOf(entry)) + ", " + nameOf(way));
            ASSERT_EQ(SetCtrlVal(panel, control, "abcdefg"), RTE_SUCCESS);
            QWidget *w = focusOn(entry);
            QToolTip::hideText();
            enter(w, way, u("가나"));  // one syllable of the two fits
            EXPECT_EQ(shown(entry), u("abcdefg가"));
            EXPECT_TRUE(tooltip().contains(u("9바이트"))) << tooltip().toStdString();
            QToolTip::hideText();
            enter(w, way, u("x"));  // full
            EXPECT_EQ(stored(entry), cp949("abcdefg가"));
            EXPECT_TRUE(tooltip().contains(u("9바이트")));
        }
        ASSERT_EQ(SetCtrlAttribute(panel, control, ATTR_MAX_ENTRY_LENGTH, 0), RTE_SUCCESS);
    }
}

TEST_F(Cp949Input, ByteLimitCountsWhatAnInsertionReplacesAndLineBreaks) {
    // The 99-byte field: of 60 syllables pasted, the 49 that fit go in.
    ASSERT_EQ(SetCtrlAttribute(panel, kString, ATTR_MAX_ENTRY_LENGTH, 99), RTE_SUCCESS);
    QString sixty;
    for (int i = 0; i < 60; ++i) sixty += QChar(0xAC00 + i);
    paste(focusOnEmpty(Entry::String), sixty);
    EXPECT_EQ(shown(Entry::String), sixty.left(49));
    // A syllable composed in the last free byte is dropped when committed, and said so.
    QToolTip::hideText();
    commitFromInputMethod(bodyOf(panel, kString), u("한"));
    EXPECT_EQ(shown(Entry::String), sixty.left(49));
    EXPECT_TRUE(tooltip().contains(u("99바이트")));

    // What a paste replaces makes room for it.
    ASSERT_EQ(SetCtrlAttribute(panel, kString, ATTR_MAX_ENTRY_LENGTH, 9), RTE_SUCCESS);
    auto *edit = static_cast<QLineEdit *>(focusOn(Entry::String));
    edit->setText(u("abcdefghi"));
    edit->selectAll();
    paste(edit, u("가나다라마바"));
    EXPECT_EQ(stored(Entry::String), cp949("가나다라"));
    // Deleting in a full entry works as ever.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(stored(Entry::String), cp949("가나다"));

    // A text box's line break and tab take a byte each, and Return in a full box adds none.
    ASSERT_EQ(SetCtrlAttribute(panel, kTextBox, ATTR_MAX_ENTRY_LENGTH, 4), RTE_SUCCESS);
    QWidget *box = focusOnEmpty(Entry::TextBox);
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(box, Qt::Key_B);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_C);
    EXPECT_EQ(stored(Entry::TextBox), "a\n\tb");
    // A program's text, and one already there when the limit is lowered, are cut to fit.
    ASSERT_EQ(SetCtrlVal(panel, kTextBox, cp949("가\n나다").c_str()), RTE_SUCCESS);
    EXPECT_EQ(stored(Entry::TextBox), cp949("가\n"));
    ASSERT_EQ(SetCtrlAttribute(panel, kTextBox, ATTR_MAX_ENTRY_LENGTH, 2), RTE_SUCCESS);
    EXPECT_EQ(stored(Entry::TextBox), cp949("가"));
    int limit = 0;
    EXPECT_EQ(GetCtrlAttribute(panel, kTextBox, ATTR_MAX_ENTRY_LENGTH, &limit), RTE_SUCCESS);
    EXPECT_EQ(limit, 2);
    ASSERT_EQ(SetCtrlAttribute(panel, kTextBox, ATTR_MAX_ENTRY_LENGTH, 0), RTE_SUCCESS);
}

TEST_F(Cp949Input, ProgramValuesShowAsGivenAndUserInputFollowsThem) {
    const std::string given = cp949("똠 Æß½ 漢字 ㉠");
    const QString shownGiven = u("똠 Æß½ 漢字 ㉠");
    ASSERT_EQ(SetCtrlVal(panel, kString, given.c_str()), RTE_SUCCESS);
    ASSERT_EQ(SetCtrlVal(panel, kTextBox, given.c_str()), RTE_SUCCESS);
    ASSERT_EQ(SetTableCellVal(panel, kTable, kCell, given.c_str()), RTE_SUCCESS);
    for (Entry entry : kEntries) {
        SCOPED_TRACE(nameOf(entry));
        EXPECT_EQ(shown(entry), shownGiven);
        EXPECT_EQ(stored(entry), given);
        QWidget *w = focusOn(entry);
        ASSERT_NE(w, nullptr);
        enter(w, Way::Typed, u("😀x"));
        finish(entry, w);
        EXPECT_EQ(shown(entry), shownGiven + u("x"));
        EXPECT_EQ(stored(entry), given + "x");
    }
}

// A way in that passes by the filter (here the accessibility interface's text insertion, which
// edits the text box's document directly): the program goes on reading the last valid text, and
// right after, the refused characters leave the box and the rest of the insertion stays.
TEST_F(Cp949Input, AWayInPastTheFilterNeverStoresASubstitute) {
    ASSERT_EQ(SetCtrlVal(panel, kTextBox, cp949("가나").c_str()), RTE_SUCCESS);
    QWidget *box = focusOn(Entry::TextBox);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    accessible->editableTextInterface()->insertText(2, u("다😀丂라"));
    EXPECT_EQ(stored(Entry::TextBox), cp949("가나"));
    ASSERT_TRUE(pumpUntil([&] { return shown(Entry::TextBox) == u("가나다라"); }));
    EXPECT_EQ(stored(Entry::TextBox), cp949("가나다라"));
    EXPECT_TRUE(tooltip().contains(u("😀")));

    // A cell stores only a text that converts exactly; an editor without the filter (standing
    // for a way in past it) leaves the cell as it was.
    ASSERT_EQ(SetTableCellVal(panel, kTable, kCell, cp949("가").c_str()), RTE_SUCCESS);
    auto *editor = static_cast<QLineEdit *>(focusOn(Entry::TableCell));
    ASSERT_NE(editor, nullptr);
    editor->setValidator(nullptr);
    editor->setText(u("😀x"));
    finish(Entry::TableCell, editor);
    EXPECT_EQ(shown(Entry::TableCell), u("가"));
    EXPECT_EQ(stored(Entry::TableCell), cp949("가"));
}

}  // namespace
