// SPDX-License-Identifier: MIT
// reading_order.h - how a panel's controls read on screen, for the keyboard and for assistive
// technology: in rows from top to bottom, each row from left to right, and which texts are part
// of something else (a text drawn on a picture, a copy drawn behind its twin as a shadow).
#ifndef RTE_UI_READING_ORDER_H
#define RTE_UI_READING_ORDER_H

#include <memory>
#include <vector>

#include "ui/model.h"

namespace rte::ui {

// Every control with a widget, decorations aside (a frame drawn around others is not read), in
// reading order. A control starts a new row unless the middle
// of its height lies within the first control of the current row: a button a few pixels higher
// than the field beside it reads on the same line.
std::vector<std::shared_ptr<Control>> readingOrder(const Panel &panel);

// The canvas a text message is drawn on (a canvas control whose rectangle holds the text's and
// that lies beneath it), or null.
std::shared_ptr<Control> pictureUnder(const Panel &panel, const Control &text);

// True for a text message drawn behind another text message that shows at the same place with
// the same text (a shadow or background copy): the user reads the two as one.
bool isBackgroundCopy(const Panel &panel, const Control &text);

}  // namespace rte::ui

#endif
