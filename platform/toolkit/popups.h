// SPDX-License-Identifier: MIT
// popups.h - the modal message and confirmation boxes (the window system must be there).
#ifndef RTE_TOOLKIT_POPUPS_H
#define RTE_TOOLKIT_POPUPS_H

namespace rte {

// Blocks until the user closes the box; returns 0.
int messageBox(const char *title, const char *message);
// Blocks until answered: 1 yes, 0 no (Escape and the close box answer no).
int confirmBox(const char *title, const char *message);

// The session is ending: answers every box that is up as its Escape key would, and from now
// on no box opens (the core writes pop-ups to standard error instead).
void refuseBoxes();
// False once refuseBoxes has run.
bool showsBoxes();

}  // namespace rte

#endif
