// SPDX-License-Identifier: MIT
// accessibility.h - what assistive technology (a screen reader over AT-SPI) is told about panels
// and their controls.
//
//  - Every control is named as its panel file says (accessibleName, with accessibleDescription),
//    else after its label (a text message is its text, as Qt names it); an identifier of the
//    program (its constant name) never is a name.
//  - A panel the file marks as a notification is read as one when it shows, so a message that
//    takes no focus is still heard.
//  - A panel reads as its controls in reading order (reading_order.h). A text drawn behind its
//    twin as a shadow is read once; texts drawn on a picture are part of the picture.
//  - A picture (canvas) is one image, named by the texts drawn on it; one that takes clicks has
//    a press action, which is a click at its centre.
//  - A check box or binary switch toggled by a screen reader is clicked, so its callback hears
//    of it as of the user's own click.
//  - A lamp (LED) is an indicator whose state is checked while it is lit; it announces each
//    change as Qt's own check boxes do.
//  - Qt's own widgets keep their roles, states and change events (text, value, checked).
#ifndef RTE_UI_ACCESSIBILITY_H
#define RTE_UI_ACCESSIBILITY_H

class QWidget;

namespace rte::ui {

struct Control;
struct Panel;

// Makes the engine's widgets known to Qt's accessibility layer (once per process).
void installAccessibility();

// Names the panel's controls and its pictures, as they are now.
void describeControls(const Panel &panel);
void describeControl(const Panel &panel, Control &control);

// A text message changed (its text, or whether it shows): the picture it is drawn on is named
// anew, and assistive technology hears of it.
void retellPictureOf(const Control &text);

// Tells assistive technology that a lamp went on or off.
void announceLampChange(QWidget *lamp);

}  // namespace rte::ui

#endif
