// SPDX-License-Identifier: MIT
// attribute_accessors.h - the getters and setters of control attributes (control_attributes.cpp)
// that the kind descriptions (control_kinds.cpp) list. Each reads or writes one attribute of a
// control whose kind has it, so none tests the kind again.
#ifndef RTE_UI_ATTRIBUTE_ACCESSORS_H
#define RTE_UI_ATTRIBUTE_ACCESSORS_H

#include "ui/control_kinds.h"

namespace rte::ui::attr {

using Get = int(const Control &, AttrValue &);
using Set = int(Control &, const AttrValue &);

// Every control: place, visibility, caption, style.
Get getDimmed, getVisible, getLeft, getTop, getWidth, getHeight, getStyle, getLabel;
Set setDimmed, setVisible, setLeft, setTop, setWidth, setHeight, setLabel;
// A timer's dimming is only stored: it has no widget.
Get getStoredDimmed;
Set setStoredDimmed;

// The font of the kinds with a widget.
Get getFont, getItalic, getUnderline, getStrikeout, getPointSize, getBold;
Set setFont, setItalic, setUnderline, setStrikeout, setPointSize, setBold;

// Text justification of the kinds that show a text.
Get getJustify;
Set setJustify;

// A one-line entry (string control).
Get getEntryScroll, getEntryCaret;
Set setEntryCaret;
// The byte limit of a string control or text box.
Get getMaxEntryLength;
Set setMaxEntryLength;

// A text box.
Get getBoxScroll, getBoxCaret, getFirstVisibleLine, getWordWrap;
Set setBoxScroll, setBoxCaret, setFirstVisibleLine, setWordWrap;

// A table: its open cell editor.
Get getCellScroll, getTableCaret;
Set setTableCaret;

Get getIncrement, getMinimum, getMaximum;  // numeric
Set setIncrement, setMinimum, setMaximum;
Get getOnText, getOffText;  // binary switch
Set setOnText, setOffText;
Get getEnabled, getInterval;  // timer
Set setEnabled, setInterval;

}  // namespace rte::ui::attr

#endif
