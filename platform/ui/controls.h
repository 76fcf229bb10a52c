// SPDX-License-Identifier: MIT
// controls.h - making the widgets of a control and reading or writing what the user sees: its
// value, geometry, caption and font. The C API (control_api.cpp, control_attributes.cpp) and the
// panel-file loader both build on these.
#ifndef RTE_UI_CONTROLS_H
#define RTE_UI_CONTROLS_H

#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "ui/model.h"

namespace rte::ui {

// A value crossing the API, texts already converted from CP949; NoValue for kinds without one.
using NoValue = std::monostate;
using Value = std::variant<NoValue, int, double, QString>;

// Creates a control of `kind` on the panel with its widgets (hidden until the panel shows) at
// the given position and the kind's default size, and wires its events.
std::shared_ptr<Control> createControl(Panel &panel, int id, Kind kind, int style,
                                       const QString &label, int top, int left);

// Value of the control, by kind (Value holds the kind's type). Setting answers RTE_SUCCESS,
// RTE_ERR_INVALID_ATTRIBUTE for a kind without a value, or RTE_ERR_INVALID_ARGUMENT for a number
// outside a numeric control's range; reading gives NoValue for kinds without a value.
int setControlValue(Control &control, const Value &value);
Value controlValue(const Control &control);

// The CP949 text of a text value as the program reads it. A string control or text box gives
// what it shows, or, while it shows a character CP949 cannot hold, the last text of it that
// CP949 held: a substitute is never read from what the user entered.
std::string valueTextCp949(const Control &control, const QString &shown);

// Called after every change of a string control's or text box's text: keeps the text as the
// last valid one when CP949 holds it (or a program set it). Otherwise a way in that the input
// filter does not see has let in a character CP949 cannot hold: right after the current event
// it is removed from the control, the rest kept, and the user told.
void keepValidText(const std::shared_ptr<Control> &control);

// Runs a change of the widget that must not be reported to the program as the user's.
template <typename F>
void asProgram(Control &c, F change) {
    const bool before = c.settingValue;
    c.settingValue = true;
    change();
    c.settingValue = before;
}

// Body geometry in the panel surface; the caption follows the body.
QRect controlRect(const Control &control);
void setControlRect(Control &control, const QRect &rect);

// The caption: the label above the body, or the text of a button or check box.
QString controlLabel(const Control &control);
void setControlLabel(Control &control, const QString &text);

// A text message made without a width takes the size of its text (after a new text or font).
void fitToText(Control &control);

void setControlVisible(Control &control, bool visible);
bool controlVisible(const Control &control);

// ATTR_TEXT_JUSTIFY of string controls, text boxes and text messages.
int controlJustify(const Control &control);
bool setControlJustify(Control &control, int justify);

// The byte limit of a string control or text box (0 = none); a text already longer is cut.
void setMaxEntryBytes(Control &control, int maxBytes);
// A numeric control's range; a value outside moves to its nearest end. RTE_ERR_INVALID_ARGUMENT
// (and nothing changes) when the minimum is above the maximum, or either is not a number.
int setNumericRange(Control &control, double minimum, double maximum);
void setSwitchTexts(Control &control, const QString &onText, const QString &offText);
// Shows the on or off text that fits the switch's state.
void refreshSwitchText(Control &control);
void setTimerInterval(Control &control, double seconds);
void setTimerEnabled(Control &control, bool enabled);

}  // namespace rte::ui

#endif
