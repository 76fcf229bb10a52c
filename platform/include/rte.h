// SPDX-License-Identifier: MIT
/*
 * rte.h - the run-time engine: the one API that ZebLib and ZEBVORNIX use for windows,
 * controls, pop-ups, the event loop, text measurement, monitors, the input method and the
 * utility library (files, paths, delays, launching programs).
 *
 * Manual: rte(3) (`man 3 rte`, or `man 3` and a call's name), made from this header. The panel
 * files that LoadPanel reads: zebpanel(5).
 *
 * Conventions of every call below:
 *  - Texts are NUL-terminated CP949 byte strings, in and out. The engine converts them to and
 *    from Unicode at the toolkit boundary and nowhere else.
 *  - Panels, controls, menu bars and menu items are integer handles issued by the engine.
 *    A control is addressed by the pair (panel, control).
 *  - Results: 0 (or a handle > 0) is success; a negative value is one of the RTE_ERR_ codes.
 *    The calls that answer otherwise say so (InitRTE, ConfirmPopup and the Imm calls 1/0,
 *    GetSystemMetrics a number, GetFirstFile -1 for "nothing matches"). How these codes relate
 *    to ZebLib's 1/0 results and to its INI store's codes: ZebLib.h, "Results". Handles are
 *    checked: an unknown panel answers RTE_ERR_INVALID_PANEL, an unknown control
 *    RTE_ERR_INVALID_CONTROL; a null pointer where a result must go, RTE_ERR_INVALID_ARGUMENT.
 *  - One thread calls the engine: the user-interface thread, the one that called InitRTE. The
 *    engine has no lock (its window-system layer is loaded behind a plain flag, the toolkit
 *    serves one thread); another thread may call only RTE_CopyText and RTE_TextFromUtf8, which
 *    keep no state. Callbacks run only on the user-interface thread:
 *    from RunUserInterface, from the loop of a blocking pop-up, or when the program calls them
 *    itself.
 *  - Without a display (no DISPLAY / WAYLAND_DISPLAY and no Qt platform chosen) the engine
 *    creates no window and never aborts: window calls return RTE_ERR_NO_DISPLAY, pop-ups write
 *    their title and text to standard error, MessagePopup returns at once and ConfirmPopup
 *    answers 0 (no). The utility library works everywhere.
 *  - The utility library, InitRTE/CloseRTE, MakeRect, RTE_RegisterEmbeddedFile and headless
 *    pop-ups need no window system: a program that uses only them never loads Qt or X. The
 *    first call that needs windows loads the engine's window-system layer, once; when it cannot
 *    be loaded, such calls return RTE_ERR_NO_WINDOW_SYSTEM (0 or null where the result is a
 *    value) and nothing aborts.
 *  - Attribute setters are variadic: the one value after the attribute number has the C type the
 *    attribute lists (int, double or const char *). Getters write through a pointer of that
 *    type; string-valued attributes are read with the bounded ...String variants instead. A
 *    getter of the wrong type answers RTE_ERR_TYPE_MISMATCH, an attribute the object does not
 *    have RTE_ERR_INVALID_ATTRIBUTE, and a value out of its range RTE_ERR_INVALID_ARGUMENT.
 *    A variadic call cannot see the type of what it was given: a value of another type is read
 *    as garbage (an int 7 read as a double). Controls have typed calls as well (SetCtrlValInt,
 *    GetCtrlAttributeDouble ...) that convert or refuse; C++ chooses them by the argument's
 *    type, and C11 does too when RTE_TYPED_CALLS is defined before this header (see
 *    "Typed value calls").
 *  - Every text copied into a caller's buffer of bufferSize bytes is cut at a CP949 character
 *    boundary to fit, terminator included; path buffers of the utility library take a path whole
 *    or not at all (RTE_ERR_BUFFER_TOO_SMALL, the buffer then empty).
 */
#ifndef RTE_H
#define RTE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RTE_API __attribute__((visibility("default")))

/* ---- Results ------------------------------------------------------------------------------ */
enum {
    RTE_SUCCESS = 0,
    /* A failure of no other kind; GetPanelMenuBar: the panel has no menu bar. */
    RTE_ERR_GENERAL = -1,
    /* No panel of that handle (never made, or discarded), or not one the call accepts. */
    RTE_ERR_INVALID_PANEL = -2,
    /* No control of that identifier on the panel, or not of the kind the call serves. */
    RTE_ERR_INVALID_CONTROL = -3,
    /* The object has no such attribute, or it is read only. */
    RTE_ERR_INVALID_ATTRIBUTE = -4,
    /* A null pointer, a value out of range, an unknown menu bar, item, cell or style. */
    RTE_ERR_INVALID_ARGUMENT = -5,
    /* No display: the engine runs headless (see above). */
    RTE_ERR_NO_DISPLAY = -6,
    /* No such file or directory (also: a directory in the path is missing), or no embedded file
       of that name. */
    RTE_ERR_FILE_NOT_FOUND = -7,
    /* The panel file holds no panel of that number. */
    RTE_ERR_PANEL_NOT_FOUND = -8,
    /* The panel file is malformed or names what the program lacks; standard error says what. */
    RTE_ERR_BAD_FILE_FORMAT = -9,
    /* The value's C type is not the attribute's: an int getter asked for a text, and so on. */
    RTE_ERR_TYPE_MISMATCH = -10,
    RTE_ERR_OUT_OF_MEMORY = -11,
    /* Any other failure of the operating system (a file that exists already, a full disk, no
       permission). */
    RTE_ERR_IO = -12,
    RTE_ERR_NOT_INITIALIZED = -13, /* a number kept free: this engine never answers it */
    /* A path does not fit RTE_MAX_PATHNAME_LEN. */
    RTE_ERR_BUFFER_TOO_SMALL = -14,
    /* The engine's window-system layer (librte_qt, over Qt) could not be loaded; standard error
       says why, once. */
    RTE_ERR_NO_WINDOW_SYSTEM = -15
};

/* Longest path text, terminator included, that path buffers of the utility library hold. */
#define RTE_MAX_PATHNAME_LEN 260

/* ---- Events (callback `event` argument) ---------------------------------------------------- */
enum {
    EVENT_COMMIT = 1,     /* the user committed a value (Enter, a click), or pressed a button */
    EVENT_LEFT_CLICK = 3, /* left button on a control; eventData1, eventData2 = panel y, x */
    EVENT_KEYPRESS = 7,   /* key pressed in a control; eventData1 = Qt key code */
    EVENT_GOT_FOCUS = 8,  /* a control took the keyboard focus; a panel's window became active */
    EVENT_LOST_FOCUS = 9, /* the opposite */
    EVENT_CLOSE = 11,     /* close box of a panel */
    EVENT_TIMER_TICK = 15 /* a timer control's interval elapsed */
};

/* ---- Attribute numbers ------------------------------------------------------------------- */
/* Each attribute has one C type; the objects that have it are named where it is not obvious. */
enum {
    ATTR_DIMMED = 500,  /* int 0/1: controls and menu items */
    ATTR_VISIBLE = 530, /* int 0/1 */
    /* int pixels: a panel's client area in screen pixels (a child panel's in its parent), a
       control in its panel's client coordinates, a monitor in virtual-screen pixels */
    ATTR_LEFT = 531,
    ATTR_TOP = 532,    /* int pixels, as ATTR_LEFT */
    ATTR_WIDTH = 533,  /* int pixels */
    ATTR_HEIGHT = 540, /* int pixels */
    /* int pixels: how far a control's text is scrolled to the left; set for text boxes only (a
       one-line entry follows its caret) */
    ATTR_HSCROLL_OFFSET = 560,
    ATTR_TITLE = 573, /* const char *: panel title */
    /* int: the panel's window handle, for ImmGetContext (read only) */
    ATTR_SYSTEM_WINDOW_HANDLE = 598,
    ATTR_CTRL_STYLE = 611,      /* int: CTRL_ value (read only) */
    ATTR_CTRL_VAL = 630,        /* the control's value: int, double or const char * by kind */
    ATTR_TEXT_FONT = 682,       /* const char *: typeface name of the control's text */
    ATTR_TEXT_ITALIC = 683,     /* int 0/1 */
    ATTR_TEXT_UNDERLINE = 684,  /* int 0/1 */
    ATTR_TEXT_STRIKEOUT = 685,  /* int 0/1 */
    ATTR_TEXT_POINT_SIZE = 686, /* int points */
    ATTR_TEXT_BOLD = 687,       /* int 0/1 */
    ATTR_TEXT_JUSTIFY = 700,    /* int: JUSTIFY_ value */
    /* int: caret position in characters from the start of the text (of a table: of the active
       cell, while it is being edited) */
    ATTR_CARET_OFFSET = 762,
    ATTR_FIRST_VISIBLE_LINE = 790,     /* int: index of a text box's first visible line */
    ATTR_ITEM_NAME = 1042,             /* const char *: caption of a menu or menu item */
    ATTR_INTERVAL = 1270,              /* double seconds: timer control interval */
    ATTR_ENABLED = 1271,               /* int 0/1: timer control enabled */
    ATTR_SYSTEM_1400 = 1400,           /* int: see SetSystemAttribute */
    ATTR_NUM_MONITORS = 1440,          /* int (read only) */
    ATTR_FIRST_MONITOR = 1445,         /* int monitor id (read only) */
    ATTR_CELL_TYPE = 1580,             /* int: CELL_TYPE_ value of a table cell */
    ATTR_CELL_JUSTIFY = 1592,          /* int: CELL_JUSTIFY_ value of a table cell */
    ATTR_COLUMN_WIDTH = 1701,          /* int pixels: width of a table column */
    ATTR_MONITOR_SYSTEM_HANDLE = 1800, /* int (read only) */
    ATTR_NEXT_MONITOR = 1802,          /* int monitor id, 0 after the last (read only) */

    /* Attributes of this engine beyond the numbers above. */
    ATTR_LABEL_TEXT = 9001, /* const char *: a control's label */
    /* int: CP949 bytes the text of a string control or text box may take, 0 = no limit. The
       user's typing, input-method commits, pastes and drops keep what fits, cut at a character
       boundary, and a tooltip says the limit; a program's value, and a text already there when
       the limit is lowered, are cut to fit. */
    ATTR_MAX_ENTRY_LENGTH = 9002,
    ATTR_INCREMENT = 9003, /* double: a numeric control's step */
    ATTR_ON_TEXT = 9004,   /* const char *: a binary switch's "on" text */
    ATTR_OFF_TEXT = 9005,  /* const char *: a binary switch's "off" text */
    /* double: the smallest and largest value of a numeric control (default: none, the whole
       range of double). A program's value outside is RTE_ERR_INVALID_ARGUMENT and changes
       nothing; a number the user types outside becomes the nearest end once taken (Enter, or
       leaving the control). A minimum above the maximum is RTE_ERR_INVALID_ARGUMENT; a value
       that a new range leaves outside moves to its nearest end. */
    ATTR_MIN_VALUE = 9006,
    ATTR_MAX_VALUE = 9007,
    /* int 0/1: a text box shows a line too long for its width on several rows, broken between
       words where it can (default 0: it scrolls sideways). Lines, for the text-box calls and
       ATTR_FIRST_VISIBLE_LINE, still end only at line breaks. */
    ATTR_WORD_WRAP = 9008
};

/* Control styles (ATTR_CTRL_STYLE; NewCtrl's style argument). The _LS styles are the same kinds
   of control as the styles before them. */
enum {
    CTRL_STRING = 150,          /* one-line text entry; value const char * */
    CTRL_STRING_LS = 151,       /* as CTRL_STRING */
    CTRL_TEXT_BOX = 170,        /* multi-line text; value const char * */
    CTRL_TEXT_BOX_LS = 171,     /* as CTRL_TEXT_BOX */
    CTRL_TIMER = 490,           /* invisible; delivers EVENT_TIMER_TICK while enabled */
    CTRL_TABLE = 510,           /* rows and columns of cells; no value of its own */
    CTRL_TABLE_LS = 511,        /* as CTRL_TABLE */
    CTRL_TEXT_MSG = 9100,       /* a text shown as it is; value const char * */
    CTRL_NUMERIC = 9101,        /* value is a double */
    CTRL_CHECK_BOX = 9102,      /* value is an int 0/1 */
    CTRL_COMMAND_BUTTON = 9103, /* no value; EVENT_COMMIT when pressed */
    CTRL_BINARY_SWITCH = 9104,  /* value is an int 0/1 */
    CTRL_LED = 9105,            /* value is an int 0/1 */
    CTRL_CANVAS = 9106,         /* a picture (from the panel file); no value */
    CTRL_DECORATION = 9107      /* a raised frame behind other controls; no value */
};

/* Text justification of string controls and text boxes (ATTR_TEXT_JUSTIFY). */
enum { JUSTIFY_LEFT = 0, JUSTIFY_RIGHT = 16, JUSTIFY_CENTER = 32 };

/* Table cells. Cell justification: 0/64/128 left, 16/80/144 right, 32/96/160 centred
   (top, centre and bottom rows of each). */
enum { CELL_TYPE_NUMERIC = 0, CELL_TYPE_STRING = 1, CELL_TYPE_PICTURE = 2 };
enum {
    CELL_JUSTIFY_TOP_LEFT = 0,
    CELL_JUSTIFY_TOP_RIGHT = 16,
    CELL_JUSTIFY_TOP_CENTER = 32,
    CELL_JUSTIFY_CENTER_LEFT = 64,
    CELL_JUSTIFY_CENTER_RIGHT = 80,
    CELL_JUSTIFY_CENTER_CENTER = 96,
    CELL_JUSTIFY_BOTTOM_LEFT = 128,
    CELL_JUSTIFY_BOTTOM_RIGHT = 144,
    CELL_JUSTIFY_BOTTOM_CENTER = 160
};

/* Given as top or left of SetPanelPos, centres the panel on that axis. */
#define RTE_AUTO_CENTER (-2147483647 - 1)

/* ---- Callback forms ----------------------------------------------------------------------- */
/* A callback gets the handles it concerns, the event, the callback data given when it was
   installed, and two words whose meaning the event gives (0 otherwise). The engine does not use
   a callback's result; programs return 0. */
typedef int (*PanelCallbackPtr)(int panel, int event, void *callbackData, int eventData1,
                                int eventData2);
typedef int (*CtrlCallbackPtr)(int panel, int control, int event, void *callbackData,
                               int eventData1, int eventData2);
typedef void (*MenuCallbackPtr)(int menuBar, int menuItem, void *callbackData, int panel);

typedef struct {
    int x;
    int y;
} Point; /* tables: x column, y row */
typedef struct {
    int top;
    int left;
    int height;
    int width;
} Rect;

/* ---- Start and close ---------------------------------------------------------------------- */
/* Initialises the engine for a module: the program (hInstance 0, its argv, which goes to Qt so
   that Qt's own options such as "-platform offscreen" work) or a library (its module handle,
   argv null). Returns 1 when the engine serves the module, 0 when it cannot: the program's call
   when a display is asked for and cannot be reached. Where the window-system layer is not
   installed the call answers 1, so that programs without windows run there; their window calls
   answer RTE_ERR_NO_WINDOW_SYSTEM. A library's call always answers 1 and starts nothing; only the
   program's first call keeps argv. Each 1 is to be paired with a CloseRTE. */
RTE_API int InitRTE(void *hInstance, char *argv[], int reserved);
/* Releases what InitRTE took for one module; without a matching InitRTE it does nothing. The last
   close while the program runs discards every panel and ends the toolkit (a later window call
   starts it again); a close during process exit (a library's unload after main returned, or
   exit() called) leaves both to the end of the process, since the toolkit's own state is already
   being torn down then. In a child made by fork() it does nothing.
   A child made by fork() once the engine runs windows (or any toolkit thread) may only call
   one of the exec functions or _exit: exit() would run the toolkit's own exit handlers on a
   copy of the parent's state, which can hang for ever, and any engine call there acts on the
   parent's windows. To start a program, use LaunchExecutable. */
RTE_API void CloseRTE(void);
/* Names the program to the desktop. `desktopEntry` is the name of its desktop entry without
   ".desktop" ("org.example.Program"): Wayland shells take it as the windows' app id, to find the
   entry's name and icon. `windowClass` is the class part of X11's WM_CLASS, which the entry's
   StartupWMClass names. Without this call both are made from the program's file name, and so
   change when the program is started under another name (a link, a lower-case command). Takes
   effect when the toolkit starts: call it before InitRTE. 0; RTE_ERR_INVALID_ARGUMENT for a null
   or empty name, or an entry name of other characters than ASCII letters, digits, '.', '-' and
   '_'; RTE_ERR_GENERAL once the window-system layer has been loaded (nothing changes then). */
RTE_API int RTE_SetDesktopIdentity(const char *desktopEntry, const char *windowClass);

/* ---- Event loop --------------------------------------------------------------------------- */
/* Delivers events to callbacks until a callback calls QuitUserInterface; returns its code. When
   a quit was asked for while no loop ran, returns at once with that code. */
RTE_API int RunUserInterface(void);
/* Ends the innermost RunUserInterface unconditionally, whatever the windows say; when none runs,
   the next one returns `returnCode` at once. 0. */
RTE_API int QuitUserInterface(int returnCode);
/* Delivers the events waiting now (callbacks included) and returns; 0. */
RTE_API int ProcessSystemEvents(void);

/* ---- Desktop session ---------------------------------------------------------------------- */
/* While the engine runs the program's windows, SIGTERM, SIGINT and SIGHUP end the program the
   orderly way: a message or confirmation box that is up gets its Escape answer (no), then
   RunUserInterface returns 0 as after QuitUserInterface(0), so the program's own shutdown runs
   without asking anything. From then on no box opens: MessagePopup and ConfirmPopup answer as
   without a display (the text on standard error; ConfirmPopup 0), so nothing waits for a user
   who is gone, and further such signals are ignored while the shutdown finishes. A second
   signal that comes before the event loop took the first (the program is busy in its own code)
   ends the process at once. Signals that the program handles itself or ignores are left
   alone. */
typedef void (*SessionSaveCallbackPtr)(void *callbackData);
/* The callback runs (on the user-interface thread) when the desktop's session manager asks
   running programs to save their data: at logout, or when the session is saved. Null removes
   it. */
RTE_API int InstallSessionSaveCallback(SessionSaveCallbackPtr callback, void *callbackData);

/* ---- Embedded files (panel files and pictures carried inside the program) ----------------- */
/* Makes `data` (not copied; must live for the process) findable by file name for LoadPanel and
   for pictures named in panel files: any directory part ('/' or '\') is ignored and ASCII letters
   match in either case. A later registration of the same name replaces the earlier one. 0;
   RTE_ERR_INVALID_ARGUMENT for a null or empty name, or null data of a non-zero size. Needs no
   window system: programs call it from static initialisers. */
RTE_API int RTE_RegisterEmbeddedFile(const char *fileName, const void *data, size_t size);

/* ---- Panels ------------------------------------------------------------------------------- */
/* Builds panel `panelResourceID` of an embedded panel file, with its controls and menu bar, as a
   top-level panel (parentPanel 0) or a child of `parentPanel`; returns its handle (> 0). The
   panel stays hidden. Callbacks named in the file are bound to the program's symbols of those
   names (C linkage, exported). Failures build nothing: RTE_ERR_FILE_NOT_FOUND (no such embedded
   file), RTE_ERR_PANEL_NOT_FOUND (no such panel in it), RTE_ERR_BAD_FILE_FORMAT (the file is
   malformed, or a callback or picture it names does not exist; standard error says which),
   RTE_ERR_INVALID_PANEL (unknown parent), RTE_ERR_INVALID_ARGUMENT (null file name). The
   file's format: zebpanel(5). */
RTE_API int LoadPanel(int parentPanel, const char *panelFileName, int panelResourceID);
/* Makes an empty, hidden panel with the given title and client area: top-level (parentPanel 0;
   top and left in screen pixels) or inside `parentPanel` (in its client coordinates). Returns
   its handle (> 0); RTE_ERR_INVALID_ARGUMENT for a negative height or width,
   RTE_ERR_INVALID_PANEL for an unknown parent. Handles are never reused within a process. */
RTE_API int NewPanel(int parentPanel, const char *title, int top, int left, int height, int width);
/* Shows the panel in front of the others (a minimised one is restored); returns once it is drawn
   on screen, delivering no callback meanwhile. 0. */
RTE_API int DisplayPanel(int panel);
/* Hides the panel; a pop-up stops being one. 0. */
RTE_API int HidePanel(int panel);
/* Discards the panel with its controls (timers included), its menu bar and its child panels;
   the handle stays invalid from then on. A callback may discard its own panel: the widgets go
   once the event it serves is over. 0. */
RTE_API int DiscardPanel(int panel);
/* Shows a top-level panel as a modal pop-up and returns at once: the program's loop keeps
   running, and the other panels take no input until it is removed. Installing a pop-up again
   makes it the topmost. Returns DisplayPanel's result; RTE_ERR_INVALID_PANEL for a child panel. */
RTE_API int InstallPopup(int panel);
/* Removes the topmost pop-up (removeAll 0) or all of them (1): hidden, and an ordinary panel
   again. 0, also when there is none. */
RTE_API int RemovePopup(int removeAll);
/* Moves the panel's client area to top/left: screen pixels for a top-level panel, the parent's
   client coordinates for a child. RTE_AUTO_CENTER for one of them centres on that axis: a
   top-level panel's whole window (frame included, once framed) on its screen's work area, a
   child in its parent. The size stays. 0. */
RTE_API int SetPanelPos(int panel, int top, int left);
/* Int attributes of a panel: ATTR_LEFT, ATTR_TOP, ATTR_WIDTH, ATTR_HEIGHT (its client area, as
   SetPanelPos places it), ATTR_VISIBLE and ATTR_SYSTEM_WINDOW_HANDLE (for ImmGetContext).
   ATTR_TITLE is a text: RTE_ERR_TYPE_MISMATCH. */
RTE_API int GetPanelAttribute(int panel, int attribute, void *value);
/* ATTR_TITLE, cut to fit bufferSize. */
RTE_API int GetPanelAttributeString(int panel, int attribute, char *buffer, size_t bufferSize);
/* ATTR_TITLE (const char *); ATTR_LEFT, ATTR_TOP, ATTR_WIDTH, ATTR_HEIGHT (int; a negative size
   is RTE_ERR_INVALID_ARGUMENT); ATTR_VISIBLE (int: DisplayPanel or HidePanel). The window
   handle is read only. */
RTE_API int SetPanelAttribute(int panel, int attribute, ...);
/* Sets the panel's callback (null: none), replacing the one it had. A close request (the close
   box) never closes the window by itself: it reaches the callback as EVENT_CLOSE, and is ignored
   when there is none. A top-level panel's window becoming active or inactive gives
   EVENT_GOT_FOCUS or EVENT_LOST_FOCUS. */
RTE_API int InstallPanelCallback(int panel, PanelCallbackPtr callback, void *callbackData);

/* ---- Menu bars ---------------------------------------------------------------------------- */
/* Menus and their items are numbered in one sequence per menu bar (the panel file's numbers). An
   unknown menu bar, menu or item is RTE_ERR_INVALID_ARGUMENT. */

/* The panel's menu bar handle (> 0); RTE_ERR_GENERAL when the panel has none. */
RTE_API int GetPanelMenuBar(int panel);
/* ATTR_ITEM_NAME (const char *: the caption) and ATTR_DIMMED (int) of a menu or an item. */
RTE_API int SetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, ...);
/* ATTR_DIMMED; ATTR_ITEM_NAME is a text: RTE_ERR_TYPE_MISMATCH. */
RTE_API int GetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, void *value);
/* ATTR_ITEM_NAME, cut to fit bufferSize. */
RTE_API int GetMenuBarAttributeString(int menuBar, int menuOrItem, int attribute, char *buffer,
                                      size_t bufferSize);
/* Sets the callback (null: none) that runs when the user chooses the item. A menu is opened, not
   chosen: RTE_ERR_INVALID_ARGUMENT. */
RTE_API int InstallMenuCallback(int menuBar, int menuItem, MenuCallbackPtr callback,
                                void *callbackData);
/* A menu bar made by the program, as a panel file makes one: */
/* Puts an empty menu bar on a top-level panel and returns its handle (> 0). The bar sits above
   the panel's surface, which keeps its size and place: the window grows by the bar's height.
   RTE_ERR_INVALID_PANEL for a child panel, RTE_ERR_GENERAL when the panel has a menu bar. */
RTE_API int NewMenuBar(int panel);
/* Adds a menu captioned menuName to the bar, before the menu `beforeMenu`, or last for -1;
   returns its identifier: the next number of the bar's one sequence (one more than the highest
   it has). */
RTE_API int NewMenu(int menuBar, const char *menuName, int beforeMenu);
/* Adds an item captioned itemName to `menu`, before its item `beforeItem`, or last for -1, with
   the callback (null: none; InstallMenuCallback changes it) that runs when the user chooses it.
   Returns its identifier, from the same sequence. A `menu` that is an item, or a `beforeItem`
   that is not in that menu, is RTE_ERR_INVALID_ARGUMENT. */
RTE_API int NewMenuItem(int menuBar, int menu, const char *itemName, int beforeItem,
                        MenuCallbackPtr callback, void *callbackData);
/* Adds a separating line to `menu`, before its item `beforeItem`, or last for -1. 0. */
RTE_API int InsertSeparator(int menuBar, int menu, int beforeItem);
/* Discards the menu bar with its menus and items (a panel file's bar too); the panel's window
   loses the bar's height, its surface stays. A menu callback may discard its own bar. 0. */
RTE_API int DiscardMenuBar(int menuBar);

/* ---- Controls ----------------------------------------------------------------------------- */
/* Creates a control of `style` (one of the CTRL_ values) on the panel at top/left in its client
   coordinates, in the default size of its kind, visible, with `label` as its caption (a label
   above it, a button's or check box's text, a text message's text). A timer control is invisible,
   enabled from the start, with an interval of 1 s. Returns its identifier (> 0, never used on
   that panel before); RTE_ERR_INVALID_ARGUMENT for an unknown style. */
RTE_API int NewCtrl(int panel, int style, const char *label, int top, int left);
/* Discards the control (its widgets go once the event being served is over, so a callback may
   discard its own control). 0. */
RTE_API int DiscardCtrl(int panel, int control);
/* Sets the control's callback (null: none), replacing the one it had. */
RTE_API int InstallCtrlCallback(int panel, int control, CtrlCallbackPtr callback,
                                void *callbackData);
/* Sets the control's value; the value after `control` has the control's value type: const char *
   for string controls, text boxes and text messages, double for numeric controls, int 0/1 for
   check boxes, binary switches and LEDs. A string control or text box keeps at most its
   ATTR_MAX_ENTRY_LENGTH bytes of it; a number outside a numeric control's ATTR_MIN_VALUE and
   ATTR_MAX_VALUE is RTE_ERR_INVALID_ARGUMENT. No event reaches the control's callback.
   RTE_ERR_INVALID_ATTRIBUTE for a kind without a value (buttons, timers, canvases,
   decorations, tables). */
RTE_API int SetCtrlVal(int panel, int control, ...);
/* Writes an int or double value; a text value is RTE_ERR_TYPE_MISMATCH (GetCtrlValString). */
RTE_API int GetCtrlVal(int panel, int control, void *value);
/* Copies a text value (what the user has typed so far), cut at a CP949 character boundary to
   fit bufferSize; a number value is RTE_ERR_TYPE_MISMATCH. String controls, text boxes and table
   cells take from the user only what CP949 holds (the rest is refused with a tooltip), so the
   text read is byte for byte what the control shows. */
RTE_API int GetCtrlValString(int panel, int control, char *buffer, size_t bufferSize);
/* Sets one attribute of the control; the value after `attribute` has its C type (the ATTR_ list).
   Geometry is in the panel's client coordinates. ATTR_CTRL_STYLE is read only. Refused with
   RTE_ERR_INVALID_ARGUMENT: a negative width, height, caret offset, first line or entry length,
   a point size below 1, a justification that is not a JUSTIFY_ value, a negative interval. */
RTE_API int SetCtrlAttribute(int panel, int control, int attribute, ...);
/* Writes an int or double attribute (and ATTR_CTRL_VAL of a number control); text attributes are
   read with GetCtrlAttributeString. */
RTE_API int GetCtrlAttribute(int panel, int control, int attribute, void *value);
/* Copies a text attribute (ATTR_TEXT_FONT, ATTR_LABEL_TEXT, ATTR_ON_TEXT, ATTR_OFF_TEXT, or
   ATTR_CTRL_VAL of a text control), cut to fit bufferSize. */
RTE_API int GetCtrlAttributeString(int panel, int control, int attribute, char *buffer,
                                   size_t bufferSize);

/* ---- Typed value calls -------------------------------------------------------------------- */
/* The value and attribute calls of controls with the C type in the name: the value given is
   converted to the control's or attribute's type, or refused with RTE_ERR_TYPE_MISMATCH,
   changing nothing. An int becomes a double exactly; a double becomes an int only when it is a
   whole number an int holds (7.0, not 7.5); texts are never numbers, nor numbers texts. Getters
   convert the same way and write nothing unless they answer RTE_SUCCESS. A kind without a value
   is RTE_ERR_INVALID_ATTRIBUTE for the value calls, as is an attribute the kind does not have;
   otherwise the results are those of the variadic calls. A null text is the empty text. */
RTE_API int SetCtrlValInt(int panel, int control, int value);
RTE_API int SetCtrlValDouble(int panel, int control, double value);
RTE_API int SetCtrlValString(int panel, int control, const char *value);
RTE_API int GetCtrlValInt(int panel, int control, int *value);
RTE_API int GetCtrlValDouble(int panel, int control, double *value);
/* ATTR_CTRL_VAL included, which is the value calls above. */
RTE_API int SetCtrlAttributeInt(int panel, int control, int attribute, int value);
RTE_API int SetCtrlAttributeDouble(int panel, int control, int attribute, double value);
RTE_API int SetCtrlAttributeString(int panel, int control, int attribute, const char *value);
RTE_API int GetCtrlAttributeInt(int panel, int control, int attribute, int *value);
RTE_API int GetCtrlAttributeDouble(int panel, int control, int attribute, double *value);
/* Texts are read with GetCtrlValString and GetCtrlAttributeString. */

/* ---- Text boxes (lines end at line breaks; offsets count characters) ---------------------- */
/* A line ends at a line break (with ATTR_WORD_WRAP, a line shown on several rows is still one),
   and a text that ends with one has an empty last line. An empty text box has no line at all.
   Offsets count characters, a line break as one, as ATTR_CARET_OFFSET does. A control that is
   not a text box is RTE_ERR_INVALID_CONTROL. */

/* The number of lines; 0 for an empty text box. */
RTE_API int GetNumTextBoxLines(int panel, int control, int *numLines);
/* The index of the line that holds character `offset`: an offset past the end is on the last
   line, and an empty text box answers 0. A negative offset is RTE_ERR_INVALID_ARGUMENT. */
RTE_API int GetTextBoxLineIndexFromOffset(int panel, int control, int offset, int *lineIndex);
/* The offset at which line `lineIndex` starts; RTE_ERR_INVALID_ARGUMENT for a line that does not
   exist. */
RTE_API int GetTextBoxLineOffset(int panel, int control, int lineIndex, int *offset);
/* Copies one line without its line break, cut at a character boundary to fit bufferSize. A line
   that does not exist leaves the empty text in the buffer and answers RTE_ERR_INVALID_ARGUMENT. */
RTE_API int GetTextBoxLine(int panel, int control, int lineIndex, char *buffer, size_t bufferSize);

/* ---- Tables (cells as Point: x column, y row, both from 1) -------------------------------- */
/* A control that is not a table is RTE_ERR_INVALID_CONTROL, and a cell, row or column outside
   the table RTE_ERR_INVALID_ARGUMENT. Every cell has a type: string cells hold a text, numeric
   cells a double, picture cells nothing. New cells are vertically centred, a text on the left
   and a number on the right. */

/* Inserts `count` (>= 1) rows before row `index` (1 to the number of rows + 1), or after the last
   when index is -1; their cells take their column's type. */
RTE_API int InsertTableRows(int panel, int control, int index, int count);
/* Inserts `count` (>= 1) columns of cells of `cellType` (a CELL_TYPE_ value) before column
   `index`, or after the last when index is -1. Rows inserted later take that type there too. */
RTE_API int InsertTableColumns(int panel, int control, int index, int count, int cellType);
/* Makes the cell the active one; {0, 0} leaves the table without an active cell. */
RTE_API int SetActiveTableCell(int panel, int control, Point cell);
/* The active cell; {0, 0} when there is none. */
RTE_API int GetActiveTableCell(int panel, int control, Point *cell);
/* ATTR_CELL_TYPE (int, a CELL_TYPE_ value; a changed type empties the cell) or ATTR_CELL_JUSTIFY
   (int, a CELL_JUSTIFY_ value) of one cell. */
RTE_API int SetTableCellAttribute(int panel, int control, Point cell, int attribute, ...);
/* ATTR_CELL_TYPE or ATTR_CELL_JUSTIFY of one cell, exactly as set. */
RTE_API int GetTableCellAttribute(int panel, int control, Point cell, int attribute, void *value);
/* ATTR_COLUMN_WIDTH (int pixels, >= 0) of a column. */
RTE_API int SetTableColumnAttribute(int panel, int control, int column, int attribute, ...);
/* ATTR_COLUMN_WIDTH of a column. */
RTE_API int GetTableColumnAttribute(int panel, int control, int column, int attribute, void *value);
/* Sets a cell's value: const char * for a string cell, double for a numeric one; a picture cell
   is RTE_ERR_TYPE_MISMATCH. */
RTE_API int SetTableCellVal(int panel, int control, Point cell, ...);
/* A string cell's text (while the cell is being edited, the editor's text), cut at a character
   boundary to fit bufferSize; the buffer is emptied first. Another cell type is
   RTE_ERR_TYPE_MISMATCH. */
RTE_API int GetTableCellVal(int panel, int control, Point cell, char *buffer, size_t bufferSize);
/* A Rect of these four values; needs no window system. */
RTE_API Rect MakeRect(int top, int left, int height, int width);
/* Pixel rectangle of a cell range (top = row, left = column, height and width in cells, all
   inside the table), in the same coordinates as the control's top and left: what the table
   shows of those cells, grid lines excluded, also when they are scrolled out of view. */
RTE_API int GetTableCellRangeRect(int panel, int control, Rect cellRange, Rect *pixelRect);

/* ---- Texts -------------------------------------------------------------------------------- */
/* Copies `text` into `buffer` of `bufferSize` bytes as the engine copies its own texts: cut at a
   CP949 character boundary to fit, never half a character at the end, always terminated.
   Returns the bytes copied (without the terminator); RTE_ERR_INVALID_ARGUMENT for a null text
   or buffer, or a size below 1 (nothing written then). Needs no window system. */
RTE_API int RTE_CopyText(char *buffer, int bufferSize, const char *text);
/* Converts a UTF-8 text from the system (a file name, the environment, another program's
   output) into CP949, the form of every text the engine and ZebLib take, for showing it or
   passing it on; a character CP949 cannot hold, or a byte that is not UTF-8, becomes '?'. The
   result is never longer than the UTF-8 text, so a buffer of its length + 1 holds it whole; a
   smaller one gets it cut as RTE_CopyText cuts. Returns the bytes written (without the
   terminator); RTE_ERR_INVALID_ARGUMENT as for RTE_CopyText. Needs no window system. */
RTE_API int RTE_TextFromUtf8(const char *utf8, char *buffer, int bufferSize);

/* ---- Text measurement --------------------------------------------------------------------- */
/* Defines (or redefines) a named font for GetTextDisplaySize; names are compared exactly, case
   included. A null or empty typeface is the engine's default family. An empty name or a point
   size below 1 is RTE_ERR_INVALID_ARGUMENT and leaves an earlier definition in force. Needs the
   window-system layer, not a display. */
RTE_API int CreateMetaFont(const char *metaFontName, const char *typefaceName, int pointSize,
                           int bold, int italics, int underline, int strikeout);
/* Pixel height and width of one line of text drawn in the metafont: the height is the font's
   line height, the same for every text; the width is the advance of the whole text, where a
   caret after its last character stands. Either output may be null. RTE_ERR_INVALID_ARGUMENT for
   an unknown metafont or a null text. */
RTE_API int GetTextDisplaySize(const char *text, const char *metaFontName, int *height, int *width);

/* ---- Pop-ups ------------------------------------------------------------------------------ */
/* Modal message box; returns 0 when the user closes it. Headless, it writes its title and text
   to standard error and returns at once, without loading the window-system layer. */
RTE_API int MessagePopup(const char *title, const char *message);
/* Modal yes/no question: 1 yes, 0 no (Escape answers no). Headless, it writes to standard error
   and answers 0. */
RTE_API int ConfirmPopup(const char *title, const char *message);

/* ---- System, monitors and screen metrics -------------------------------------------------- */
/* ATTR_SYSTEM_1400 (int) is the one settable system attribute. Programs switch it on at start-up;
   nothing in this engine depends on it, and the value is kept only to be read back. Others are
   RTE_ERR_INVALID_ATTRIBUTE (the monitor attributes are read only). Needs the window-system layer,
   not a display. */
RTE_API int SetSystemAttribute(int attribute, ...);
/* ATTR_SYSTEM_1400; ATTR_NUM_MONITORS and ATTR_FIRST_MONITOR (0 when there is no monitor), which
   need a display. */
RTE_API int GetSystemAttribute(int attribute, void *value);
/* Of a monitor identifier from the chain that starts at ATTR_FIRST_MONITOR (the primary monitor
   first): ATTR_NEXT_MONITOR (0 after the last), ATTR_LEFT, ATTR_TOP, ATTR_WIDTH, ATTR_HEIGHT in
   virtual-screen pixels, and ATTR_MONITOR_SYSTEM_HANDLE (the identifier again: unique, non-zero,
   stable). A monitor keeps its identifier while others come and go. An unknown identifier is
   RTE_ERR_INVALID_ARGUMENT. */
RTE_API int GetMonitorAttribute(int monitorId, int attribute, void *value);

enum { SM_CXFRAME = 32, SM_CYCAPTION = 4, SM_CXVIRTUALSCREEN = 78, SM_CYVIRTUALSCREEN = 79 };
/* SM_CXVIRTUALSCREEN and SM_CYVIRTUALSCREEN: width and height of the box bounding all monitors.
   SM_CXFRAME: the window manager's frame beside a window; SM_CYCAPTION: its title bar above the
   frame, both as seen on the last shown window (4 and 20 until a window has been shown; 0 once
   one was shown without a window manager). 0 for any other index and without a display. */
RTE_API int GetSystemMetrics(int index);

/* ---- Input method ------------------------------------------------------------------------- */
/* An input context (one per panel window), the point and rectangle types of a composition form,
   and the form itself: its style says which of the position and the area counts. */
typedef void *HIMC;
typedef struct {
    long x;
    long y;
} POINT;
typedef struct {
    long left;
    long top;
    long right;
    long bottom;
} RECT;
typedef struct {
    unsigned long dwStyle;
    POINT ptCurrentPos; /* with CFS_POINT: client coordinates of the window */
    RECT rcArea;
} COMPOSITIONFORM;
enum { CFS_DEFAULT = 0, CFS_RECT = 1, CFS_POINT = 2 };

/* Input context of a panel's window (ATTR_SYSTEM_WINDOW_HANDLE); null when there is none (an
   unknown handle, no display). */
RTE_API HIMC ImmGetContext(int hwnd);
/* Copies the form last set for the context (CFS_DEFAULT until one is set). Nonzero on success,
   0 for an unknown context or a null form. */
RTE_API int ImmGetCompositionWindow(HIMC himc, COMPOSITIONFORM *form);
/* With CFS_POINT the point becomes the cursor rectangle that the desktop input method reads for
   the focused control of that window: one pixel wide and one line of the control's font high,
   so that the input method opens its window just under the line that starts at the point. The
   input method is told only when the point changed and the window has the focus. Nonzero on
   success, 0 for an unknown context, a null form or a window that is gone. */
RTE_API int ImmSetCompositionWindow(HIMC himc, const COMPOSITIONFORM *form);

/* ---- Utility library ---------------------------------------------------------------------- */
/* Paths are byte strings handed to the system as they are; '/' separates their parts. A failed
   system call answers RTE_ERR_FILE_NOT_FOUND (nothing there, or a directory on the way missing),
   RTE_ERR_OUT_OF_MEMORY, RTE_ERR_INVALID_ARGUMENT (a name too long, an invalid one) or RTE_ERR_IO
   (anything else), never RTE_ERR_GENERAL. A null path is RTE_ERR_INVALID_ARGUMENT. */

/* Directory of the running executable, without a trailing separator (the root keeps its '/'). */
RTE_API int GetProjectDir(char directoryName[RTE_MAX_PATHNAME_LEN]);
/* directory + '/' + file name (no '/' added after one that ends the directory; an empty directory
   gives the file name alone); RTE_ERR_BUFFER_TOO_SMALL when it would not fit the path size. */
RTE_API int MakePathname(const char *directoryName, const char *fileName,
                         char pathName[RTE_MAX_PATHNAME_LEN]);
/* Waits; shown windows stay drawn, but no callback or timer tick is delivered meanwhile: ticks
   that fall due are dropped, other events (a close request, a focus change) arrive after the
   wait. Zero, negative or NaN seconds wait not at all, more than a day waits a day. 0. Needs no
   window system. */
RTE_API int Delay(double seconds);
/* Starts argv[0] (searched on PATH) with the null-terminated argument vector, without a shell
   and without waiting; the program gets default signal handling, no blocked signals, and no
   descriptors but standard input, output and error, and is reaped when it ends. 0 when it was
   started; RTE_ERR_INVALID_ARGUMENT for a missing or empty argv[0], RTE_ERR_FILE_NOT_FOUND when
   it is not found. */
RTE_API int LaunchExecutable(const char *const argv[]);
/* 0 file, 1 directory (symbolic links followed), RTE_ERR_TYPE_MISMATCH for anything else (a
   device, FIFO or socket), another negative code when the path cannot be examined. The flag
   outputs may be null: read-only (no one, or not the caller, may write it), hidden (its name
   starts with a dot); system and archive are always 0. */
RTE_API int GetFileAttrs(const char *path, int *readOnly, int *system, int *hidden, int *archive);
/* First entry matching the search path, with the requested attributes; its name (without the
   directory) goes into fileName. Only '*' and '?' in the last component are wildcards, and they
   never match the dot that starts a hidden name; without them the search path names one entry.
   Among several matches the first in byte order wins. A directory is found only when `directory`
   is asked for; a file when `normal` is, or when it has an asked-for read-only or hidden
   attribute; `system` and `archive` select nothing. 0 found, -1 nothing matches, another
   negative code on errors (RTE_ERR_FILE_NOT_FOUND when the directory searched does not exist). */
RTE_API int GetFirstFile(const char *searchPath, int normal, int readOnly, int system, int hidden,
                         int archive, int directory, char fileName[RTE_MAX_PATHNAME_LEN]);
/* Creates that one directory (its parent must exist; the process umask trims its permissions).
   An existing entry of that name is RTE_ERR_IO. */
RTE_API int MakeDir(const char *directoryName);
/* Renames (moves) a file; never replaces an entry that already has the new name (RTE_ERR_IO). */
RTE_API int RenameFile(const char *existingFileName, const char *newFileName);
/* Deletes a file; a directory is not a file and stays (RTE_ERR_IO). */
RTE_API int RTE_DeleteFile(const char *fileName);
/* Date of the file's modification time, in local time (month 1 .. 12, full year). */
RTE_API int GetFileDate(const char *fileName, int *month, int *day, int *year);
/* Time of day of the file's modification time, in local time. */
RTE_API int RTE_GetFileTime(const char *fileName, int *hours, int *minutes, int *seconds);
/* Sets the date of the file's modification time, keeping its time of day; the access time
   stays. A date that does not exist (30 February) is RTE_ERR_INVALID_ARGUMENT, never rolled
   into the next month. Daylight saving is whatever applies on that day. */
RTE_API int SetFileDate(const char *fileName, int month, int day, int year);
/* Sets the time of day of the file's modification time (0 .. 23, 0 .. 59, 0 .. 59, else
   RTE_ERR_INVALID_ARGUMENT), keeping its date; the access time stays. */
RTE_API int RTE_SetFileTime(const char *fileName, int hours, int minutes, int seconds);

#ifdef __cplusplus
}

/* C++: SetCtrlVal, SetCtrlAttribute, GetCtrlVal and GetCtrlAttribute choose the typed call by
   the argument's type, so SetCtrlVal(panel, numeric, 7) sets 7.0 and GetCtrlVal(panel, numeric,
   &anInt) reads the value as an int (or refuses a fraction). Integers wider than int go as
   doubles. Text is read into a char array, its size taken from the array. A pointer to any
   other type does not compile; a void or char pointer still reaches the untyped call. */
extern "C++" {
namespace rte_detail {
/* The variable types the getters below refuse to compile for: all but char (a char array has
   its own getter, a char pointer goes to the untyped call). */
template <typename T>
struct Refused {
    typedef int type;
};
template <>
struct Refused<char> {};
}  // namespace rte_detail

inline int SetCtrlVal(int panel, int control, int value) {
    return SetCtrlValInt(panel, control, value);
}
inline int SetCtrlVal(int panel, int control, unsigned value) {
    return SetCtrlValDouble(panel, control, static_cast<double>(value));
}
inline int SetCtrlVal(int panel, int control, long value) {
    return SetCtrlValDouble(panel, control, static_cast<double>(value));
}
inline int SetCtrlVal(int panel, int control, unsigned long value) {
    return SetCtrlValDouble(panel, control, static_cast<double>(value));
}
inline int SetCtrlVal(int panel, int control, long long value) {
    return SetCtrlValDouble(panel, control, static_cast<double>(value));
}
inline int SetCtrlVal(int panel, int control, unsigned long long value) {
    return SetCtrlValDouble(panel, control, static_cast<double>(value));
}
inline int SetCtrlVal(int panel, int control, double value) {
    return SetCtrlValDouble(panel, control, value);
}
inline int SetCtrlVal(int panel, int control, const char *value) {
    return SetCtrlValString(panel, control, value);
}
inline int GetCtrlVal(int panel, int control, int *value) {
    return GetCtrlValInt(panel, control, value);
}
inline int GetCtrlVal(int panel, int control, double *value) {
    return GetCtrlValDouble(panel, control, value);
}
template <size_t N>
inline int GetCtrlVal(int panel, int control, char (&buffer)[N]) {
    return GetCtrlValString(panel, control, buffer, N);
}
template <typename T>
inline int GetCtrlVal(int, int, T *, typename rte_detail::Refused<T>::type = 0) {
    static_assert(sizeof(T) == 0, "GetCtrlVal reads into an int, a double or a char array");
    return RTE_ERR_TYPE_MISMATCH;
}

inline int SetCtrlAttribute(int panel, int control, int attribute, int value) {
    return SetCtrlAttributeInt(panel, control, attribute, value);
}
inline int SetCtrlAttribute(int panel, int control, int attribute, unsigned value) {
    return SetCtrlAttributeDouble(panel, control, attribute, static_cast<double>(value));
}
inline int SetCtrlAttribute(int panel, int control, int attribute, long value) {
    return SetCtrlAttributeDouble(panel, control, attribute, static_cast<double>(value));
}
inline int SetCtrlAttribute(int panel, int control, int attribute, unsigned long value) {
    return SetCtrlAttributeDouble(panel, control, attribute, static_cast<double>(value));
}
inline int SetCtrlAttribute(int panel, int control, int attribute, long long value) {
    return SetCtrlAttributeDouble(panel, control, attribute, static_cast<double>(value));
}
inline int SetCtrlAttribute(int panel, int control, int attribute, unsigned long long value) {
    return SetCtrlAttributeDouble(panel, control, attribute, static_cast<double>(value));
}
inline int SetCtrlAttribute(int panel, int control, int attribute, double value) {
    return SetCtrlAttributeDouble(panel, control, attribute, value);
}
inline int SetCtrlAttribute(int panel, int control, int attribute, const char *value) {
    return SetCtrlAttributeString(panel, control, attribute, value);
}
inline int GetCtrlAttribute(int panel, int control, int attribute, int *value) {
    return GetCtrlAttributeInt(panel, control, attribute, value);
}
inline int GetCtrlAttribute(int panel, int control, int attribute, double *value) {
    return GetCtrlAttributeDouble(panel, control, attribute, value);
}
template <size_t N>
inline int GetCtrlAttribute(int panel, int control, int attribute, char (&buffer)[N]) {
    return GetCtrlAttributeString(panel, control, attribute, buffer, N);
}
template <typename T>
inline int GetCtrlAttribute(int, int, int, T *, typename rte_detail::Refused<T>::type = 0) {
    static_assert(sizeof(T) == 0, "GetCtrlAttribute reads into an int, a double or a char array");
    return RTE_ERR_TYPE_MISMATCH;
}
}

#elif defined(RTE_TYPED_CALLS) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
/* C11, for programs that define RTE_TYPED_CALLS before including this header: the same choice
   by _Generic. Integers up to int go as int, wider ones and floating types as double, character
   pointers as text; GetCtrlVal and GetCtrlAttribute take an int *, a double * or a void * (the
   untyped call); another type does not compile. (SetCtrlVal)(...) still calls the variadic
   function. */
/* The associations read best one type a line. */
/* clang-format off */
#define RTE_TYPED_SETTER_(value, intCall, doubleCall, textCall) \
    _Generic((value),                                           \
        _Bool: (intCall),                                       \
        char: (intCall),                                        \
        signed char: (intCall),                                 \
        unsigned char: (intCall),                               \
        short: (intCall),                                       \
        unsigned short: (intCall),                              \
        int: (intCall),                                         \
        unsigned: (doubleCall),                                 \
        long: (doubleCall),                                     \
        unsigned long: (doubleCall),                            \
        long long: (doubleCall),                                \
        unsigned long long: (doubleCall),                       \
        float: (doubleCall),                                    \
        double: (doubleCall),                                   \
        long double: (doubleCall),                              \
        char *: (textCall),                                     \
        const char *: (textCall))
#define SetCtrlVal(panel, control, value)                                          \
    RTE_TYPED_SETTER_(value, SetCtrlValInt, SetCtrlValDouble, SetCtrlValString)(   \
        panel, control, value)
#define SetCtrlAttribute(panel, control, attribute, value)                         \
    RTE_TYPED_SETTER_(value, SetCtrlAttributeInt, SetCtrlAttributeDouble,          \
                      SetCtrlAttributeString)(panel, control, attribute, value)
#define GetCtrlVal(panel, control, value)                                          \
    _Generic((value),                                                              \
        int *: GetCtrlValInt,                                                      \
        double *: GetCtrlValDouble,                                                \
        void *: (GetCtrlVal))(panel, control, value)
#define GetCtrlAttribute(panel, control, attribute, value)                         \
    _Generic((value),                                                              \
        int *: GetCtrlAttributeInt,                                                \
        double *: GetCtrlAttributeDouble,                                          \
        void *: (GetCtrlAttribute))(panel, control, attribute, value)
/* clang-format on */
#endif

#endif /* RTE_H */
