// SPDX-License-Identifier: MIT
// ZEBVORNIX_panels.h - the identifiers of the program's panels, controls and menu items, as the
// panel files ZEBVORNIX.pnl and ZEBVORNIX_PNLAbout.pnl define them. The program addresses every
// panel, control and menu item by these numbers; the files and this header must agree.
#ifndef ZEBVORNIX_PANELS_H
#define ZEBVORNIX_PANELS_H

// Panel files carried inside the program.
#define ZEBVORNIX_PANEL_FILE "ZEBVORNIX.pnl"
#define ZEBVORNIX_ABOUT_PANEL_FILE "ZEBVORNIX_PNLAbout.pnl"

// ZEBVORNIX.pnl: the main panel.
#define PANEL 1
#define PANEL_tmProgTitleMain 2
#define PANEL_tmProgTitleMainBack 3
#define PANEL_strDate 4
#define PANEL_TIMER 5
#define PANEL_strTime 6
#define PANEL_strSTRING 7
#define PANEL_bsPower 8
#define PANEL_LED_Power 9
#define PANEL_numSettingTime 10

// ZEBVORNIX.pnl: the progress panel.
#define PNLDuring 2
#define PNLDuring_tmDuring 2

// ZEBVORNIX.pnl: the option dialog.
#define PNLOption 3
#define PNLOption_cmdSetOK 2
#define PNLOption_cmdSetApply 3
#define PNLOption_cmdSetCancel 4
#define PNLOption_chkConfirmExit 5
#define PNLOption_chkOpt1 6
#define PNLOption_DECORATION 7
#define PNLOption_numOptTime 8
#define PNLOption_TEXTMSG 9

// ZEBVORNIX_PNLAbout.pnl: the About box.
#define PNLAbout 1
#define PNLAbout_txtVer 2
#define PNLAbout_tmProgTitle 3
#define PNLAbout_tmProgEngTitle 4
#define PNLAbout_tmProgTitleBack 5
#define PNLAbout_tmProgEnTitleBack 6
#define PNLAbout_canSurface 7

// ZEBVORNIX.pnl: the main panel's menu bar. Menus and items are numbered through in order.
#define MENU 1
#define MENU_File 2
#define MENU_File_FExit 3
#define MENU_Options 4
#define MENU_Options_OSettings 5
#define MENU_Folder 6
#define MENU_Folder_FProjFolder 7
#define MENU_Help 8
#define MENU_Help_HAbout 9

#endif
