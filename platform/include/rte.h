/*
 * rte.h - the run-time engine: the one API that ZebLib and ZEBVORNIX use for windows,
 * controls, pop-ups, the event loop, text measurement, monitors, the input method and the
 * utility library (files, paths, delays, launching programs).
 *
 * Conventions of every call below:
 *  - Texts are NUL-terminated CP949 byte strings, in and out. The engine converts them to and
 *    from Unicode at the toolkit boundary and nowhere else.
 *  - Panels, controls, menu bars and menu items are integer handles issued by the engine.
 *    A control is addressed by the pair (panel, control).
 *  - Results: 0 (or a handle > 0) is success; a negative value is one of the RTE_ERR_ codes.
 *    Calls documented as "1 / 0" (InitRTE, ConfirmPopup) say so.
 *  - Callbacks run only on the user-interface thread: from RunUserInterface, from the loop of a
 *    blocking pop-up, or when the program calls them itself.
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
 *    type; string-valued attributes are read with the bounded ...String variants instead.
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
    RTE_ERR_GENERAL = -1,
    RTE_ERR_INVALID_PANEL = -2,
    RTE_ERR_INVALID_CONTROL = -3,
    RTE_ERR_INVALID_ATTRIBUTE = -4,
    RTE_ERR_INVALID_ARGUMENT = -5,
    RTE_ERR_NO_DISPLAY = -6,
    RTE_ERR_FILE_NOT_FOUND = -7,
    RTE_ERR_PANEL_NOT_FOUND = -8,
    RTE_ERR_BAD_FILE_FORMAT = -9,
    RTE_ERR_TYPE_MISMATCH = -10,
    RTE_ERR_OUT_OF_MEMORY = -11,
    RTE_ERR_IO = -12,
    RTE_ERR_NOT_INITIALIZED = -13,
    RTE_ERR_BUFFER_TOO_SMALL = -14,
    RTE_ERR_NO_WINDOW_SYSTEM = -15 /* the engine's window-system layer (librte_qt, over Qt) could
                                      not be loaded; standard error says why, once */
};

/* Longest path text, terminator included, that path buffers of the utility library hold. */
#define RTE_MAX_PATHNAME_LEN 260

/* ---- Events (callback `event` argument) ---------------------------------------------------- */
enum {
    EVENT_COMMIT = 1,      /* value committed, or a button pressed */
    EVENT_LEFT_CLICK = 3,  /* left mouse button pressed on a control */
    EVENT_KEYPRESS = 7,    /* key pressed in a control; eventData1 = Qt key code */
    EVENT_GOT_FOCUS = 8,
    EVENT_LOST_FOCUS = 9,
    EVENT_CLOSE = 11,      /* close box of a panel */
    EVENT_TIMER_TICK = 15  /* a timer control's interval elapsed */
};

/* ---- Attribute numbers ------------------------------------------------------------------- */
enum {
    ATTR_DIMMED = 500,               /* int 0/1: controls and menu items */
    ATTR_VISIBLE = 530,              /* int 0/1 */
    ATTR_LEFT = 531,                 /* int pixels: panel client area in screen pixels; control
                                        in its panel's client coordinates; monitor in virtual-screen
                                        pixels */
    ATTR_TOP = 532,                  /* int pixels, as ATTR_LEFT */
    ATTR_WIDTH = 533,                /* int pixels */
    ATTR_HEIGHT = 540,               /* int pixels */
    ATTR_HSCROLL_OFFSET = 560,       /* int pixels: horizontal scroll of a control's text */
    ATTR_TITLE = 573,                /* const char *: panel title */
    ATTR_SYSTEM_WINDOW_HANDLE = 598, /* int: the panel's window handle, usable with ImmGetContext */
    ATTR_CTRL_STYLE = 611,           /* int: CTRL_STYLE_ value (read only) */
    ATTR_CTRL_VAL = 630,             /* the control's value: int, double or const char * by kind */
    ATTR_TEXT_FONT = 682,            /* const char *: typeface name of the control's text */
    ATTR_TEXT_ITALIC = 683,          /* int 0/1 */
    ATTR_TEXT_UNDERLINE = 684,       /* int 0/1 */
    ATTR_TEXT_STRIKEOUT = 685,       /* int 0/1 */
    ATTR_TEXT_POINT_SIZE = 686,      /* int points */
    ATTR_TEXT_BOLD = 687,            /* int 0/1 */
    ATTR_TEXT_JUSTIFY = 700,         /* int: JUSTIFY_ value */
    ATTR_CARET_OFFSET = 762,         /* int: caret position, characters from the start of the text */
    ATTR_FIRST_VISIBLE_LINE = 790,   /* int: index of a text box's first visible line */
    ATTR_ITEM_NAME = 1042,           /* const char *: caption of a menu or menu item */
    ATTR_INTERVAL = 1270,            /* double seconds: timer control interval */
    ATTR_ENABLED = 1271,             /* int 0/1: timer control enabled */
    ATTR_SYSTEM_1400 = 1400,         /* int: see SetSystemAttribute */
    ATTR_NUM_MONITORS = 1440,        /* int (read only) */
    ATTR_FIRST_MONITOR = 1445,       /* int monitor id (read only) */
    ATTR_CELL_TYPE = 1580,           /* int: CELL_TYPE_ value of a table cell */
    ATTR_CELL_JUSTIFY = 1592,        /* int: CELL_JUSTIFY_ value of a table cell */
    ATTR_COLUMN_WIDTH = 1701,        /* int pixels: width of a table column */
    ATTR_MONITOR_SYSTEM_HANDLE = 1800, /* int (read only) */
    ATTR_NEXT_MONITOR = 1802,        /* int monitor id, 0 after the last (read only) */

    /* Attributes of this engine beyond the numbers above. */
    ATTR_LABEL_TEXT = 9001,          /* const char *: a control's label */
    ATTR_MAX_ENTRY_LENGTH = 9002,    /* int bytes (CP949) a string control accepts; 0 = no limit */
    ATTR_INCREMENT = 9003,           /* double: a numeric control's step */
    ATTR_ON_TEXT = 9004,             /* const char *: a binary switch's "on" text */
    ATTR_OFF_TEXT = 9005             /* const char *: a binary switch's "off" text */
};

/* Control styles (ATTR_CTRL_STYLE; NewCtrl's style argument). */
enum {
    CTRL_STRING = 150,          /* one-line text entry */
    CTRL_STRING_LS = 151,
    CTRL_TEXT_BOX = 170,        /* multi-line text, no wrapping: lines end at line breaks */
    CTRL_TEXT_BOX_LS = 171,
    CTRL_TIMER = 490,           /* invisible; delivers EVENT_TIMER_TICK while enabled */
    CTRL_TABLE = 510,
    CTRL_TABLE_LS = 511,
    CTRL_TEXT_MSG = 9100,
    CTRL_NUMERIC = 9101,        /* value is a double */
    CTRL_CHECK_BOX = 9102,      /* value is an int 0/1 */
    CTRL_COMMAND_BUTTON = 9103,
    CTRL_BINARY_SWITCH = 9104,  /* value is an int 0/1 */
    CTRL_LED = 9105,            /* value is an int 0/1 */
    CTRL_CANVAS = 9106,
    CTRL_DECORATION = 9107
};

/* Text justification of string controls and text boxes (ATTR_TEXT_JUSTIFY). */
enum { JUSTIFY_LEFT = 0, JUSTIFY_RIGHT = 16, JUSTIFY_CENTER = 32 };

/* Table cells. Cell justification: 0/64/128 left, 16/80/144 right, 32/96/160 centred
   (top, centre and bottom rows of each). */
enum { CELL_TYPE_NUMERIC = 0, CELL_TYPE_STRING = 1, CELL_TYPE_PICTURE = 2 };
enum {
    CELL_JUSTIFY_TOP_LEFT = 0, CELL_JUSTIFY_TOP_RIGHT = 16, CELL_JUSTIFY_TOP_CENTER = 32,
    CELL_JUSTIFY_CENTER_LEFT = 64, CELL_JUSTIFY_CENTER_RIGHT = 80, CELL_JUSTIFY_CENTER_CENTER = 96,
    CELL_JUSTIFY_BOTTOM_LEFT = 128, CELL_JUSTIFY_BOTTOM_RIGHT = 144, CELL_JUSTIFY_BOTTOM_CENTER = 160
};

/* Centres a panel when given as both top and left of SetPanelPos. */
#define RTE_AUTO_CENTER (-2147483647 - 1)

/* ---- Callback forms ----------------------------------------------------------------------- */
typedef int (*PanelCallbackPtr)(int panel, int event, void *callbackData, int eventData1,
                                int eventData2);
typedef int (*CtrlCallbackPtr)(int panel, int control, int event, void *callbackData,
                               int eventData1, int eventData2);
typedef void (*MenuCallbackPtr)(int menuBar, int menuItem, void *callbackData, int panel);

typedef struct { int x; int y; } Point;                          /* tables: x column, y row */
typedef struct { int top; int left; int height; int width; } Rect;

/* ---- Start and close ---------------------------------------------------------------------- */
/* Initialises the engine for a module: the program (hInstance 0, its argv, which goes to Qt so
   that Qt's own options such as "-platform offscreen" work) or a library (its module handle,
   argv null). Returns 1 when the engine serves the module, 0 when it cannot (for example a
   display is named but cannot be reached). */
RTE_API int InitRTE(void *hInstance, char *argv[], int reserved);
/* Releases what InitRTE took for one module. The last close while the program runs discards
   every panel and ends the toolkit; a close during process exit (a library's unload after main
   returned, or exit() called) leaves both to the end of the process, since the toolkit's own
   state is already being torn down then. */
RTE_API void CloseRTE(void);

/* ---- Event loop --------------------------------------------------------------------------- */
/* Delivers events to callbacks until a callback calls QuitUserInterface; returns its code. */
RTE_API int RunUserInterface(void);
/* Ends RunUserInterface unconditionally, whatever the windows say. */
RTE_API int QuitUserInterface(int returnCode);
/* Delivers the events waiting now (callbacks included) and returns. */
RTE_API int ProcessSystemEvents(void);

/* ---- Desktop session ---------------------------------------------------------------------- */
/* While the engine runs the program's windows, SIGTERM, SIGINT and SIGHUP end the program the
   orderly way: a message or confirmation box that is up gets its Escape answer (no), then
   RunUserInterface returns 0 as after QuitUserInterface(0), so the program's own shutdown runs
   without asking anything. A second such signal ends the process at once. Signals that the
   program handles itself or ignores are left alone. */
typedef void (*SessionSaveCallbackPtr)(void *callbackData);
/* The callback runs (on the user-interface thread) when the desktop's session manager asks
   running programs to save their data: at logout, or when the session is saved. Null removes
   it. */
RTE_API int InstallSessionSaveCallback(SessionSaveCallbackPtr callback, void *callbackData);

/* ---- Embedded files (panel files and pictures carried inside the program) ----------------- */
/* Makes `data` (not copied; must live for the process) findable by file name (case-insensitive,
   any directory part ignored) for LoadPanel and for pictures named in panel files. */
RTE_API int RTE_RegisterEmbeddedFile(const char *fileName, const void *data, size_t size);

/* ---- Panels ------------------------------------------------------------------------------- */
/* Loads panel `panelResourceID` of an embedded panel file; returns its handle (> 0), or a
   negative code for a missing file or panel. The panel stays hidden. */
RTE_API int LoadPanel(int parentPanel, const char *panelFileName, int panelResourceID);
RTE_API int NewPanel(int parentPanel, const char *title, int top, int left, int height, int width);
/* Shows the panel; returns once it is drawn on screen. */
RTE_API int DisplayPanel(int panel);
RTE_API int HidePanel(int panel);
/* Discards the panel with its controls (timers included). */
RTE_API int DiscardPanel(int panel);
/* Shows the panel as a modal pop-up and returns at once. */
RTE_API int InstallPopup(int panel);
/* Removes the topmost pop-up (removeAll 0) or all of them (1). */
RTE_API int RemovePopup(int removeAll);
/* top/left of the client area in screen pixels; RTE_AUTO_CENTER for both centres the panel. */
RTE_API int SetPanelPos(int panel, int top, int left);
RTE_API int GetPanelAttribute(int panel, int attribute, void *value);
RTE_API int GetPanelAttributeString(int panel, int attribute, char *buffer, size_t bufferSize);
RTE_API int SetPanelAttribute(int panel, int attribute, ...);
RTE_API int InstallPanelCallback(int panel, PanelCallbackPtr callback, void *callbackData);

/* ---- Menu bars ---------------------------------------------------------------------------- */
RTE_API int GetPanelMenuBar(int panel);  /* menu bar handle (> 0), or negative when it has none */
RTE_API int SetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, ...);
RTE_API int GetMenuBarAttribute(int menuBar, int menuOrItem, int attribute, void *value);
RTE_API int GetMenuBarAttributeString(int menuBar, int menuOrItem, int attribute, char *buffer,
                                      size_t bufferSize);
RTE_API int InstallMenuCallback(int menuBar, int menuItem, MenuCallbackPtr callback,
                                void *callbackData);

/* ---- Controls ----------------------------------------------------------------------------- */
/* Creates a control of `style` on the panel; returns its identifier (> 0) or a negative code. */
RTE_API int NewCtrl(int panel, int style, const char *label, int top, int left);
RTE_API int DiscardCtrl(int panel, int control);
RTE_API int InstallCtrlCallback(int panel, int control, CtrlCallbackPtr callback,
                                void *callbackData);
/* The value has the control's value type: int, double or const char *. */
RTE_API int SetCtrlVal(int panel, int control, ...);
/* Writes an int or double value; string values are read with GetCtrlValString. */
RTE_API int GetCtrlVal(int panel, int control, void *value);
/* Copies the value text, cut at a CP949 character boundary to fit bufferSize. String controls,
   text boxes and table cells take from the user only what CP949 holds (the rest is refused with
   a tooltip), so the text read is byte for byte what the control shows. */
RTE_API int GetCtrlValString(int panel, int control, char *buffer, size_t bufferSize);
RTE_API int SetCtrlAttribute(int panel, int control, int attribute, ...);
RTE_API int GetCtrlAttribute(int panel, int control, int attribute, void *value);
RTE_API int GetCtrlAttributeString(int panel, int control, int attribute, char *buffer,
                                   size_t bufferSize);

/* ---- Text boxes (lines end at line breaks; offsets count characters) ---------------------- */
RTE_API int GetNumTextBoxLines(int panel, int control, int *numLines);
RTE_API int GetTextBoxLineIndexFromOffset(int panel, int control, int offset, int *lineIndex);
RTE_API int GetTextBoxLineOffset(int panel, int control, int lineIndex, int *offset);
/* Copies one line without its line break, cut at a character boundary to fit bufferSize. */
RTE_API int GetTextBoxLine(int panel, int control, int lineIndex, char *buffer, size_t bufferSize);

/* ---- Tables (cells as Point: x column, y row, both from 1) -------------------------------- */
RTE_API int InsertTableRows(int panel, int control, int index, int count);
RTE_API int InsertTableColumns(int panel, int control, int index, int count, int cellType);
RTE_API int SetActiveTableCell(int panel, int control, Point cell);
/* The active cell; {0, 0} when there is none. */
RTE_API int GetActiveTableCell(int panel, int control, Point *cell);
RTE_API int SetTableCellAttribute(int panel, int control, Point cell, int attribute, ...);
RTE_API int GetTableCellAttribute(int panel, int control, Point cell, int attribute, void *value);
RTE_API int SetTableColumnAttribute(int panel, int control, int column, int attribute, ...);
RTE_API int GetTableColumnAttribute(int panel, int control, int column, int attribute,
                                    void *value);
RTE_API int SetTableCellVal(int panel, int control, Point cell, ...);
/* A string cell's text (while the cell is being edited, the editor's text), cut at a character
   boundary to fit bufferSize. */
RTE_API int GetTableCellVal(int panel, int control, Point cell, char *buffer, size_t bufferSize);
RTE_API Rect MakeRect(int top, int left, int height, int width);
/* Pixel rectangle of a cell range, in the same coordinates as the control's top and left. */
RTE_API int GetTableCellRangeRect(int panel, int control, Rect cellRange, Rect *pixelRect);

/* ---- Text measurement --------------------------------------------------------------------- */
/* Defines (or redefines) a named font for GetTextDisplaySize. */
RTE_API int CreateMetaFont(const char *metaFontName, const char *typefaceName, int pointSize,
                           int bold, int italics, int underline, int strikeout);
/* Pixel height and width of one line of text drawn in the metafont. */
RTE_API int GetTextDisplaySize(const char *text, const char *metaFontName, int *height,
                               int *width);

/* ---- Pop-ups ------------------------------------------------------------------------------ */
/* Modal message box; returns when the user closes it (headless: writes to stderr, returns). */
RTE_API int MessagePopup(const char *title, const char *message);
/* Modal yes/no question: 1 yes, 0 no (headless: writes to stderr, answers 0). */
RTE_API int ConfirmPopup(const char *title, const char *message);

/* ---- System, monitors and screen metrics -------------------------------------------------- */
RTE_API int SetSystemAttribute(int attribute, ...);
RTE_API int GetSystemAttribute(int attribute, void *value);
RTE_API int GetMonitorAttribute(int monitorId, int attribute, void *value);

enum { SM_CXFRAME = 32, SM_CYCAPTION = 4, SM_CXVIRTUALSCREEN = 78, SM_CYVIRTUALSCREEN = 79 };
RTE_API int GetSystemMetrics(int index);

/* ---- Input method ------------------------------------------------------------------------- */
typedef void *HIMC;
typedef struct { long x; long y; } POINT;
typedef struct { long left; long top; long right; long bottom; } RECT;
typedef struct {
    unsigned long dwStyle;
    POINT ptCurrentPos; /* with CFS_POINT: client coordinates of the window */
    RECT rcArea;
} COMPOSITIONFORM;
enum { CFS_DEFAULT = 0, CFS_RECT = 1, CFS_POINT = 2 };

/* Input context of a panel's window (ATTR_SYSTEM_WINDOW_HANDLE); null when there is none. */
RTE_API HIMC ImmGetContext(int hwnd);
/* Nonzero on success. */
RTE_API int ImmGetCompositionWindow(HIMC himc, COMPOSITIONFORM *form);
/* With CFS_POINT the point becomes the cursor rectangle that the desktop input method reads for
   the focused control of that window. Nonzero on success. */
RTE_API int ImmSetCompositionWindow(HIMC himc, const COMPOSITIONFORM *form);

/* ---- Utility library ---------------------------------------------------------------------- */
/* Directory of the running executable, without a trailing separator. */
RTE_API int GetProjectDir(char directoryName[RTE_MAX_PATHNAME_LEN]);
/* directory + '/' + file name; RTE_ERR_BUFFER_TOO_SMALL when it would not fit the path size. */
RTE_API int MakePathname(const char *directoryName, const char *fileName,
                         char pathName[RTE_MAX_PATHNAME_LEN]);
/* Waits; shown windows stay drawn, but no callback or timer tick is delivered meanwhile. */
RTE_API int Delay(double seconds);
/* Starts argv[0] (searched on PATH) with the null-terminated argument vector, without a shell
   and without waiting. 0 when it was started. */
RTE_API int LaunchExecutable(const char *const argv[]);
/* 0 file, 1 directory, negative when neither or not examinable. The flag outputs may be null. */
RTE_API int GetFileAttrs(const char *path, int *readOnly, int *system, int *hidden, int *archive);
/* First entry matching a pattern ('*' and '?' in the last component) with the requested
   attributes; 0 found (its name into fileName), -1 nothing matches, other negative on errors. */
RTE_API int GetFirstFile(const char *searchPath, int normal, int readOnly, int system, int hidden,
                         int archive, int directory, char fileName[RTE_MAX_PATHNAME_LEN]);
RTE_API int MakeDir(const char *directoryName);
/* Renames (moves) a file; never replaces an entry that already has the new name. */
RTE_API int RenameFile(const char *existingFileName, const char *newFileName);
RTE_API int RTE_DeleteFile(const char *fileName);
/* Date and time of day of a file's modification time, in local time. */
RTE_API int GetFileDate(const char *fileName, int *month, int *day, int *year);
RTE_API int RTE_GetFileTime(const char *fileName, int *hours, int *minutes, int *seconds);
RTE_API int SetFileDate(const char *fileName, int month, int day, int year);
RTE_API int RTE_SetFileTime(const char *fileName, int hours, int minutes, int seconds);

#ifdef __cplusplus
}
#endif

#endif /* RTE_H */
