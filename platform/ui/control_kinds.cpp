// SPDX-License-Identifier: MIT
// control_kinds.cpp - the description of every kind of control, and the widgets behind them.
#include "ui/control_kinds.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "rte.h"
#include "ui/attribute_accessors.h"
#include "ui/cp949_input.h"
#include "ui/simple_widgets.h"
#include "ui/table_editor.h"

namespace rte::ui {
namespace {

QWidget *makeTextMessage(QWidget *surface) {
    auto *label = new QLabel(surface);
    label->setTextFormat(Qt::PlainText);  // a text that looks like markup is shown as typed
    return label;
}

// The validator is parented to the edit, so it lives and dies with it; it keeps out text CP949
// cannot hold, and setMaxEntryBytes later hands it the byte limit.
QWidget *makeString(QWidget *surface) {
    auto *edit = new QLineEdit(surface);
    edit->setValidator(new Cp949Validator(edit));
    return edit;
}

// The C locale without group separators makes the spin box show and parse "1234.5", with no
// thousands separator and whatever the system locale is.
QWidget *makeNumeric(QWidget *surface) {
    auto *spin = new NumericSpinBox(surface);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    spin->setLocale(c);
    // Two decimals only change what is shown: readNumber answers the exact numericValue, so
    // 3.14159 is shown as 3.14 yet read back as 3.14159.
    spin->setDecimals(2);
    // No range until one is set (ATTR_MIN_VALUE, ATTR_MAX_VALUE).
    spin->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    // Without tracking, valueChanged is not emitted for each typed digit, only when the text is
    // taken.
    spin->setKeyboardTracking(false);  // typed text counts once taken (Enter or leaving)
    spin->setSingleStep(1.0);
    return spin;
}

QWidget *makeCheckBox(QWidget *surface) {
    return new QCheckBox(surface);
}

QWidget *makeCommandButton(QWidget *surface) {
    return new QPushButton(surface);
}

// A checkable push button keeps its pressed state; its text is the on or off text, set by
// refreshSwitchText and not by the caption, which goes to a label above it.
QWidget *makeBinarySwitch(QWidget *surface) {
    auto *button = new QPushButton(surface);
    button->setCheckable(true);
    return button;
}

QWidget *makeLed(QWidget *surface) {
    return new LedWidget(surface);
}

QWidget *makeCanvas(QWidget *surface) {
    return new CanvasWidget(surface);
}

QWidget *makeDecoration(QWidget *surface) {
    auto *frame = new QFrame(surface);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // lower() puts the frame first in its siblings' stacking order, under controls made earlier on
    // the same surface.
    frame->lower();  // decorations sit behind the controls they frame
    return frame;
}

QWidget *makeTextBox(QWidget *surface) {
    auto *box = new Cp949PlainTextEdit(surface);
    setBoxWrapping(*box, false);  // until the program or the panel file asks for word wrap
    return box;
}

QWidget *makeTable(QWidget *surface) {
    auto *table = new QTableWidget(surface);
    // useCellEditors sets up the table's cell editors.
    useCellEditors(*table);
    return table;
}

// ---- values -----------------------------------------------------------------------------------

Value readShownText(const Control &c) {
    // The static_cast relies on the kKinds entry pairing this reader with makeTextMessage, so the
    // body is a QLabel; the same holds for each reader and writer below and its kind's make
    // function.
    return static_cast<QLabel *>(c.body.data())->text();
}

int writeShownText(Control &c, const Value &value) {
    // std::get throws std::bad_variant_access unless the value already holds a QString, so callers
    // convert to the kind's type first; fitToText then resizes the label only when it sizes to its
    // text.
    static_cast<QLabel *>(c.body.data())->setText(std::get<QString>(value));
    fitToText(c);
    return RTE_SUCCESS;
}

Value readEntryText(const Control &c) {
    return static_cast<QLineEdit *>(c.body.data())->text();
}

int writeEntryText(Control &c, const Value &value) {
    // Inside asProgram the change counts as the program's, so no commit is reported for it; the
    // text is first cut to maxEntryBytes CP949 bytes by fitCp949.
    asProgram(c, [&] {
        setGivenText(*static_cast<QLineEdit *>(c.body.data()),
                     fitCp949(std::get<QString>(value), c.maxEntryBytes));
    });
    // Clearing the flag after the write means that leaving the control right after a program's
    // write does not report a commit.
    c.modifiedSinceCommit = false;
    return RTE_SUCCESS;
}

Value readBoxText(const Control &c) {
    return static_cast<QPlainTextEdit *>(c.body.data())->toPlainText();
}

int writeBoxText(Control &c, const Value &value) {
    // The same order as writeEntryText: cut to the byte limit, set as the program's, then clear
    // the pending-commit flag.
    asProgram(c, [&] {
        static_cast<QPlainTextEdit *>(c.body.data())
            ->setPlainText(fitCp949(std::get<QString>(value), c.maxEntryBytes));
    });
    c.modifiedSinceCommit = false;
    return RTE_SUCCESS;
}

// The widget shows the number rounded; the control keeps it exactly.
Value readNumber(const Control &c) {
    return c.numericValue;
}

// A program's number outside the range is refused, not moved into it: the program learns of
// its mistake, where the user who types one sees it corrected (makeNumeric). A control given no
// range keeps any double, infinities and NaN included, as it always has: a program may show a
// setting whatever it holds.
int writeNumber(Control &c, const Value &value) {
    // With a range of 0 to 10, 11 is refused and the control keeps its value; 10 is taken.
    const double v = std::get<double>(value);
    // A control is ranged as soon as either bound differs from its "no range" default, so setting
    // only a minimum of 0 still refuses -1.
    const bool ranged = c.minimum != std::numeric_limits<double>::lowest() ||
                        c.maximum != std::numeric_limits<double>::max();
    // NaN fails both comparisons, so a ranged control refuses it while an unranged one keeps it.
    if (ranged && !(v >= c.minimum && v <= c.maximum)) return RTE_ERR_INVALID_ARGUMENT;  // NaN too
    // The exact value is stored before the spin box gets it, because the spin box rounds to its
    // decimals and readNumber answers from numericValue.
    c.numericValue = v;
    asProgram(c, [&] { static_cast<QDoubleSpinBox *>(c.body.data())->setValue(c.numericValue); });
    return RTE_SUCCESS;
}

Value readChecked(const Control &c) {
    // A checked button reads as 1 and an unchecked one as 0.
    return static_cast<QAbstractButton *>(c.body.data())->isChecked() ? 1 : 0;
}

int writeChecked(Control &c, const Value &value) {
    // Any nonzero int checks the button, so 5 reads back as 1.
    static_cast<QAbstractButton *>(c.body.data())->setChecked(std::get<int>(value) != 0);
    return RTE_SUCCESS;
}

int writeSwitch(Control &c, const Value &value) {
    // The check state changes first, so refreshSwitchText picks the on or off text for the new
    // state.
    writeChecked(c, value);
    refreshSwitchText(c);
    return RTE_SUCCESS;
}

Value readLed(const Control &c) {
    // The LED's state reads as 1 or 0, like a check box.
    return static_cast<LedWidget *>(c.body.data())->isOn() ? 1 : 0;
}

int writeLed(Control &c, const Value &value) {
    static_cast<LedWidget *>(c.body.data())->setOn(std::get<int>(value) != 0);
    return RTE_SUCCESS;
}

// ---- attributes -------------------------------------------------------------------------------

using A = AttributeAccess;
using T = AttrType;
using namespace attr;

// Concatenates arrays at compile time in argument order; join(kPlaced, kWidget, kJustified) gives
// a 15-entry array, with the 7 placement entries first, then the 7 widget entries, then justify.
template <std::size_t... N>
constexpr auto join(const std::array<A, N> &...parts) {
    std::array<A, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

// Where every control is and what it is called.
constexpr std::array<A, 7> kPlaced = {{
    {ATTR_VISIBLE, T::Int, getVisible, setVisible},
    {ATTR_LEFT, T::Int, getLeft, setLeft},
    {ATTR_TOP, T::Int, getTop, setTop},
    {ATTR_WIDTH, T::Int, getWidth, setWidth},
    {ATTR_HEIGHT, T::Int, getHeight, setHeight},
    {ATTR_CTRL_STYLE, T::Int, getStyle, nullptr},  // fixed when the control is made
    {ATTR_LABEL_TEXT, T::Text, getLabel, setLabel},
}};

// What every control with a widget has besides: dimming and the font.
constexpr std::array<A, 7> kWidget = {{
    {ATTR_DIMMED, T::Int, getDimmed, setDimmed},
    {ATTR_TEXT_FONT, T::Text, getFont, setFont},
    {ATTR_TEXT_ITALIC, T::Int, getItalic, setItalic},
    {ATTR_TEXT_UNDERLINE, T::Int, getUnderline, setUnderline},
    {ATTR_TEXT_STRIKEOUT, T::Int, getStrikeout, setStrikeout},
    {ATTR_TEXT_POINT_SIZE, T::Int, getPointSize, setPointSize},
    {ATTR_TEXT_BOLD, T::Int, getBold, setBold},
}};

constexpr std::array<A, 1> kJustified = {{{ATTR_TEXT_JUSTIFY, T::Int, getJustify, setJustify}}};

// Plain kinds have 14 attributes: placement and widget, with no justification.
constexpr auto kPlain = join(kPlaced, kWidget);
constexpr auto kShowsText = join(kPlaced, kWidget, kJustified);

// 15 shared entries plus 3 own ones make 18; the scroll offset can be read but has no setter.
constexpr auto kStringAttributes =
    join(kShowsText, std::array<A, 3>{{
                         // A one-line entry follows its caret: its scroll cannot be set.
                         {ATTR_HSCROLL_OFFSET, T::Int, getEntryScroll, nullptr},
                         {ATTR_CARET_OFFSET, T::Int, getEntryCaret, setEntryCaret},
                         {ATTR_MAX_ENTRY_LENGTH, T::Int, getMaxEntryLength, setMaxEntryLength},
                     }});

// The text box has 20 entries; unlike the one-line entry, its horizontal scroll can also be set.
constexpr auto kTextBoxAttributes = join(
    kShowsText, std::array<A, 5>{{
                    {ATTR_HSCROLL_OFFSET, T::Int, getBoxScroll, setBoxScroll},
                    {ATTR_CARET_OFFSET, T::Int, getBoxCaret, setBoxCaret},
                    {ATTR_FIRST_VISIBLE_LINE, T::Int, getFirstVisibleLine, setFirstVisibleLine},
                    {ATTR_MAX_ENTRY_LENGTH, T::Int, getMaxEntryLength, setMaxEntryLength},
                    {ATTR_WORD_WRAP, T::Int, getWordWrap, setWordWrap},
                }});

// A table has no justification: it builds on the 14 plain entries and adds 2 for its cells.
constexpr auto kTableAttributes =
    join(kPlain, std::array<A, 2>{{
                     {ATTR_HSCROLL_OFFSET, T::Int, getCellScroll, nullptr},
                     {ATTR_CARET_OFFSET, T::Int, getTableCaret, setTableCaret},
                 }});

// The range bounds go through their own setters, which lead to setNumericRange and its clamping of
// the current value.
constexpr auto kNumericAttributes =
    join(kPlain, std::array<A, 3>{{
                     {ATTR_INCREMENT, T::Double, getIncrement, setIncrement},
                     {ATTR_MIN_VALUE, T::Double, getMinimum, setMinimum},
                     {ATTR_MAX_VALUE, T::Double, getMaximum, setMaximum},
                 }});

// The switch's on and off texts replace the caption on the button.
constexpr auto kSwitchAttributes =
    join(kPlain, std::array<A, 2>{{
                     {ATTR_ON_TEXT, T::Text, getOnText, setOnText},
                     {ATTR_OFF_TEXT, T::Text, getOffText, setOffText},
                 }});

// A timer has no widget: no font, and its dimming is only kept.
constexpr auto kTimerAttributes =
    join(kPlaced, std::array<A, 3>{{
                      {ATTR_DIMMED, T::Int, getStoredDimmed, setStoredDimmed},
                      {ATTR_ENABLED, T::Int, getEnabled, setEnabled},
                      {ATTR_INTERVAL, T::Double, getInterval, setInterval},
                  }});

// ---- the kinds --------------------------------------------------------------------------------

using L = LabelPlacement;
using V = ValueType;

// In the order of the Kind enumeration (checked below). Per kind: its panel-file name, its two
// styles, value type, caption, default size, body, value reader and writer, attributes.
constexpr KindDescription kKinds[] = {
    {Kind::TextMessage, "textmsg", CTRL_TEXT_MSG, CTRL_TEXT_MSG, V::Text, L::IsValue, 0, 0,
     makeTextMessage, readShownText, writeShownText, kShowsText},
    {Kind::String, "string", CTRL_STRING, CTRL_STRING_LS, V::Text, L::Above, 150, 0, makeString,
     readEntryText, writeEntryText, kStringAttributes},
    {Kind::Numeric, "numeric", CTRL_NUMERIC, CTRL_NUMERIC, V::Double, L::Above, 100, 0, makeNumeric,
     readNumber, writeNumber, kNumericAttributes},
    {Kind::CheckBox, "checkbox", CTRL_CHECK_BOX, CTRL_CHECK_BOX, V::Int, L::OnBody, 0, 0,
     makeCheckBox, readChecked, writeChecked, kPlain},
    {Kind::CommandButton, "command", CTRL_COMMAND_BUTTON, CTRL_COMMAND_BUTTON, V::None, L::OnBody,
     0, 0, makeCommandButton, nullptr, nullptr, kPlain},
    {Kind::BinarySwitch, "binaryswitch", CTRL_BINARY_SWITCH, CTRL_BINARY_SWITCH, V::Int, L::Above,
     60, 0, makeBinarySwitch, readChecked, writeSwitch, kSwitchAttributes},
    {Kind::Led, "led", CTRL_LED, CTRL_LED, V::Int, L::Above, 18, 18, makeLed, readLed, writeLed,
     kPlain},
    {Kind::Timer, "timer", CTRL_TIMER, CTRL_TIMER, V::None, L::Stored, 0, 0, nullptr, nullptr,
     nullptr, kTimerAttributes},
    {Kind::Canvas, "canvas", CTRL_CANVAS, CTRL_CANVAS, V::None, L::Above, 100, 100, makeCanvas,
     nullptr, nullptr, kPlain},
    {Kind::Decoration, "decoration", CTRL_DECORATION, CTRL_DECORATION, V::None, L::Above, 100, 50,
     makeDecoration, nullptr, nullptr, kPlain},
    {Kind::TextBox, "textbox", CTRL_TEXT_BOX, CTRL_TEXT_BOX_LS, V::Text, L::Above, 200, 100,
     makeTextBox, readBoxText, writeBoxText, kTextBoxAttributes},
    {Kind::Table, "table", CTRL_TABLE, CTRL_TABLE_LS, V::None, L::Above, 300, 150, makeTable,
     nullptr, nullptr, kTableAttributes},
};

// ---- panel-file keys ---------------------------------------------------------------------------

constexpr const char *kEveryControlKeys[] = {"id",       "constant", "kind",   "top",
                                             "left",     "width",    "height", "label",
                                             "callback", "visible",  "dimmed"};

// The keys only a text message takes; the arrays below list each kind's own keys in the same way.
constexpr const char *kTextMessageKeys[] = {"justify"};
constexpr const char *kStringKeys[] = {"style", "justify", "maxEntryLength"};
constexpr const char *kNumericKeys[] = {"increment", "precision", "minimum", "maximum"};
constexpr const char *kSwitchKeys[] = {"onText", "offText"};
constexpr const char *kTimerKeys[] = {"interval", "enabled"};
constexpr const char *kCanvasKeys[] = {"picture"};
constexpr const char *kTextBoxKeys[] = {"style", "justify", "maxEntryLength", "wordWrap"};
constexpr const char *kTableKeys[] = {"style", "rows", "columns", "columnWidth"};

// Each kind's own keys, in the order of the Kind enumeration: what only that kind's controls take.
constexpr std::span<const char *const> kOwnKeys[] = {
    kTextMessageKeys, kStringKeys, kNumericKeys, {},           {},         kSwitchKeys, {},
    kTimerKeys,       kCanvasKeys, {},           kTextBoxKeys, kTableKeys,
};
// kOwnKeys is indexed by the kind like kKinds, so the two must have the same length; an empty span
// stands for a kind with no own keys (check box, command button, LED, decoration).
static_assert(std::size(kOwnKeys) == std::size(kKinds), "every kind lists its own keys");

// describe indexes kKinds by the enum value, so entry i must describe kind i; a reordered table
// then fails to compile.
constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
    return true;
}
static_assert(inKindOrder(), "kKinds follows the order of Kind");
// The count check relies on Table being the last enumerator.
static_assert(std::size(kKinds) == static_cast<std::size_t>(Kind::Table) + 1,
              "every kind has a description");

// An attribute has one C type whichever kind has it (the calls read the argument by it before
// they know the control), and a kind lists an attribute once.
constexpr bool attributesAgree() {
    // Compares each entry with the later ones of the same kind (duplicates), then with every
    // kind's entry of the same attribute (type clash); it runs only at compile time.
    for (const KindDescription &k : kKinds)
        for (std::size_t i = 0; i < k.attributes.size(); ++i) {
            for (std::size_t j = i + 1; j < k.attributes.size(); ++j)
                if (k.attributes[i].attribute == k.attributes[j].attribute) return false;
            for (const KindDescription &other : kKinds)
                for (const AttributeAccess &a : other.attributes)
                    if (a.attribute == k.attributes[i].attribute && a.type != k.attributes[i].type)
                        return false;
        }
    return true;
}
// Because the types agree, attributeType can stop at the first kind that has an attribute,
// whatever the order of kKinds.
static_assert(attributesAgree(), "each attribute is listed once per kind, with one C type");

}  // namespace

std::span<const KindDescription> controlKinds() {
    return kKinds;
}

// No bounds check: `kind` must be one of the enumerators, all of which have an entry by the
// asserts above.
const KindDescription &describe(Kind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

// A linear scan matching either style: CTRL_STRING_LS finds the String kind like CTRL_STRING does;
// an unknown style yields null.
const KindDescription *kindOfStyle(int style) {
    for (const KindDescription &k : kKinds)
        if (k.hasStyle(style)) return &k;
    return nullptr;
}

// An exact, case-sensitive match on the panel-file name, so "Numeric" finds nothing while
// "numeric" does.
const KindDescription *kindNamed(QStringView fileName) {
    for (const KindDescription &k : kKinds)
        if (fileName == QLatin1StringView(k.fileName)) return &k;
    return nullptr;
}

// For a numeric control: 11 shared keys, 3 for a kind with a widget, "value", then its 4 own, 19
// in all; a timer has no widget or value, so it gets 11 plus 2.
std::vector<const char *> panelFileKeys(const KindDescription &kind) {
    std::vector<const char *> keys(std::begin(kEveryControlKeys), std::end(kEveryControlKeys));
    // What only a control that shows has: a font, and what a screen reader says of it.
    if (kind.make) keys.insert(keys.end(), {"font", "accessibleName", "accessibleDescription"});
    if (kind.value != ValueType::None) keys.push_back("value");
    // The own keys are looked up by the enum value, in the same order as kKinds.
    const auto own = kOwnKeys[static_cast<std::size_t>(kind.kind)];
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

// Keys are compared by their text, not their pointer, since "style" or "justify" sit in several
// arrays; each key is kept at its first place.
std::vector<const char *> anyControlKeys() {
    std::vector<const char *> all;
    for (const KindDescription &k : kKinds)
        for (const char *key : panelFileKeys(k))
            if (std::none_of(all.begin(), all.end(),
                             [key](const char *seen) { return std::string_view(seen) == key; }))
                all.push_back(key);
    return all;
}

// A linear scan of the kind's list; ATTR_CTRL_VAL is in no list, so it always yields null here.
const AttributeAccess *findAttribute(const KindDescription &kind, int attribute) {
    for (const AttributeAccess &a : kind.attributes)
        if (a.attribute == attribute) return &a;
    return nullptr;
}

AttrType attributeType(int attribute) {
    // ATTR_CTRL_VAL is tested first because no list holds it; OfValue tells the caller to use the
    // control's value type.
    if (attribute == ATTR_CTRL_VAL) return AttrType::OfValue;
    for (const KindDescription &k : kKinds)
        if (const AttributeAccess *a = findAttribute(k, attribute)) return a->type;
    return AttrType::Unknown;
}

ValueType valueTypeOf(Kind kind) {
    return describe(kind).value;
}

}  // namespace rte::ui
