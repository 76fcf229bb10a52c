// SPDX-License-Identifier: MIT
// ZEB_MovePanelCenter.h - internal state of panel centring: the panels already centred once.
#ifndef ZEB_MOVEPANELCENTER_INTERNAL_H
#define ZEB_MOVEPANELCENTER_INTERNAL_H

// Panels centred by the once-only mode, by handle value. Empty when the library is loaded; only
// ever appended to, up to its capacity; a panel that finds it full is centred on every call.
inline constexpr int kMaxCenteredPanels = 100;
extern int centeredPanels[kMaxCenteredPanels];
extern int numCenteredPanels;

#endif
