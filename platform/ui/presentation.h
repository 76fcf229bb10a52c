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
//  - what each control does with clicks and the focus follows its callback (below);
//  - controls and pictures are named for assistive technology (accessibility.h).
void presentPanel(Panel &panel);

// A control's callback came or went, and with it what clicks and keys the control takes:
//  - a text message without one lets mouse clicks through to what lies beneath it, so a text
//    drawn on a picture is clicked as the picture;
//  - a picture with one is something to press: it takes the keyboard focus (Tab stops there),
//    and Return or Space on it is a click, so that nothing only the mouse can do.
void followCallback(Control &control);

}  // namespace rte::ui

#endif
