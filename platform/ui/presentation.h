// SPDX-License-Identifier: MIT
// presentation.h - what a panel is given each time it is displayed, so that it behaves as a
// desktop expects of any window, whatever order its controls were made in and wherever the
// program last put it.
#ifndef RTE_UI_PRESENTATION_H
#define RTE_UI_PRESENTATION_H

namespace rte::ui {

struct Control;
struct Panel;

// Before the panel shows:
//  - a top-level panel that is still hidden and whose title bar could not be reached on any
//    monitor (placed on a monitor that has gone, or beyond every edge) opens at its default
//    place, where its panel file or NewPanel put it, when that place can be reached;
//  - a panel never focused before gets the focus on its first control in reading order
//    (keyboard.h, where Tab follows the same order);
//  - text messages that have no callback let mouse clicks through to what lies beneath them, so
//    a text drawn on a picture is clicked as the picture;
//  - controls and pictures are named for assistive technology (accessibility.h).
void presentPanel(Panel &panel);

// A text message's callback came or went: whether it takes clicks itself follows.
void refreshClickThrough(Control &control);

}  // namespace rte::ui

#endif
