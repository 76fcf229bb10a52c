// SPDX-License-Identifier: MIT
// window_calls.h - the line between the engine's core and its window-system layer.
//
// librte (the core) carries every call of rte.h, but only the utility library, the start and
// close bookkeeping and headless pop-ups are its own: they need no window system, so a program
// that keeps to settings, dates and files never maps Qt or X. Every call that needs windows is
// implemented by the window-system layer, a module over Qt (librte_qt.so) that the core loads
// on the first such call and reaches only through the table below. Both sides are built from
// this one list, so a call cannot be forwarded with the wrong signature.
#ifndef RTE_CORE_WINDOW_CALLS_H
#define RTE_CORE_WINDOW_CALLS_H

#include <cstdarg>
#include <optional>
#include <span>
#include <string_view>

#include "core/program.h"
#include "rte.h"

// X(result, name, parameters, arguments, result when the layer cannot be loaded)
#define RTE_WINDOW_CALLS(X)                                                                        \
    X(int, RunUserInterface, (void), (), RTE_ERR_NO_WINDOW_SYSTEM)                                 \
    X(int, QuitUserInterface, (int returnCode), (returnCode), RTE_ERR_NO_WINDOW_SYSTEM)            \
    X(int, ProcessSystemEvents, (void), (), RTE_ERR_NO_WINDOW_SYSTEM)                              \
    X(int, InstallSessionSaveCallback, (SessionSaveCallbackPtr callback, void *callbackData),      \
      (callback, callbackData), RTE_ERR_NO_WINDOW_SYSTEM)                                          \
    X(int, LoadPanel, (int parentPanel, const char *panelFileName, int panelResourceID),           \
      (parentPanel, panelFileName, panelResourceID), RTE_ERR_NO_WINDOW_SYSTEM)                     \
    X(int, NewPanel,                                                                               \
      (int parentPanel, const char *title, int top, int left, int height, int width),              \
      (parentPanel, title, top, left, height, width), RTE_ERR_NO_WINDOW_SYSTEM)                    \
    X(int, DisplayPanel, (int panel), (panel), RTE_ERR_NO_WINDOW_SYSTEM)                           \
    X(int, HidePanel, (int panel), (panel), RTE_ERR_NO_WINDOW_SYSTEM)                              \
    X(int, DiscardPanel, (int panel), (panel), RTE_ERR_NO_WINDOW_SYSTEM)                           \
    X(int, InstallPopup, (int panel), (panel), RTE_ERR_NO_WINDOW_SYSTEM)                           \
    X(int, RemovePopup, (int removeAll), (removeAll), RTE_ERR_NO_WINDOW_SYSTEM)                    \
    X(int, SetPanelPos, (int panel, int top, int left), (panel, top, left),                        \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, GetPanelAttribute, (int panel, int attribute, void *value), (panel, attribute, value),  \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, GetPanelAttributeString, (int panel, int attribute, char *buffer, size_t bufferSize),   \
      (panel, attribute, buffer, bufferSize), RTE_ERR_NO_WINDOW_SYSTEM)                            \
    X(int, InstallPanelCallback, (int panel, PanelCallbackPtr callback, void *callbackData),       \
      (panel, callback, callbackData), RTE_ERR_NO_WINDOW_SYSTEM)                                   \
    X(int, GetPanelMenuBar, (int panel), (panel), RTE_ERR_NO_WINDOW_SYSTEM)                        \
    X(int, GetMenuBarAttribute, (int menuBar, int menuOrItem, int attribute, void *value),         \
      (menuBar, menuOrItem, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                           \
    X(int, GetMenuBarAttributeString,                                                              \
      (int menuBar, int menuOrItem, int attribute, char *buffer, size_t bufferSize),               \
      (menuBar, menuOrItem, attribute, buffer, bufferSize), RTE_ERR_NO_WINDOW_SYSTEM)              \
    X(int, InstallMenuCallback,                                                                    \
      (int menuBar, int menuItem, MenuCallbackPtr callback, void *callbackData),                   \
      (menuBar, menuItem, callback, callbackData), RTE_ERR_NO_WINDOW_SYSTEM)                       \
    X(int, NewMenuBar, (int panel), (panel), RTE_ERR_NO_WINDOW_SYSTEM)                             \
    X(int, NewMenu, (int menuBar, const char *menuName, int beforeMenu),                           \
      (menuBar, menuName, beforeMenu), RTE_ERR_NO_WINDOW_SYSTEM)                                   \
    X(int, NewMenuItem,                                                                            \
      (int menuBar, int menu, const char *itemName, int beforeItem, MenuCallbackPtr callback,      \
       void *callbackData),                                                                        \
      (menuBar, menu, itemName, beforeItem, callback, callbackData), RTE_ERR_NO_WINDOW_SYSTEM)     \
    X(int, InsertSeparator, (int menuBar, int menu, int beforeItem), (menuBar, menu, beforeItem),  \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, DiscardMenuBar, (int menuBar), (menuBar), RTE_ERR_NO_WINDOW_SYSTEM)                     \
    X(int, NewCtrl, (int panel, int style, const char *label, int top, int left),                  \
      (panel, style, label, top, left), RTE_ERR_NO_WINDOW_SYSTEM)                                  \
    X(int, DiscardCtrl, (int panel, int control), (panel, control), RTE_ERR_NO_WINDOW_SYSTEM)      \
    X(int, InstallCtrlCallback,                                                                    \
      (int panel, int control, CtrlCallbackPtr callback, void *callbackData),                      \
      (panel, control, callback, callbackData), RTE_ERR_NO_WINDOW_SYSTEM)                          \
    X(int, GetCtrlVal, (int panel, int control, void *value), (panel, control, value),             \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, GetCtrlValString, (int panel, int control, char *buffer, size_t bufferSize),            \
      (panel, control, buffer, bufferSize), RTE_ERR_NO_WINDOW_SYSTEM)                              \
    X(int, GetCtrlAttribute, (int panel, int control, int attribute, void *value),                 \
      (panel, control, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                                \
    X(int, GetCtrlAttributeString,                                                                 \
      (int panel, int control, int attribute, char *buffer, size_t bufferSize),                    \
      (panel, control, attribute, buffer, bufferSize), RTE_ERR_NO_WINDOW_SYSTEM)                   \
    X(int, SetCtrlValInt, (int panel, int control, int value), (panel, control, value),            \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, SetCtrlValDouble, (int panel, int control, double value), (panel, control, value),      \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, SetCtrlValString, (int panel, int control, const char *value), (panel, control, value), \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, GetCtrlValInt, (int panel, int control, int *value), (panel, control, value),           \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, GetCtrlValDouble, (int panel, int control, double *value), (panel, control, value),     \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, SetCtrlAttributeInt, (int panel, int control, int attribute, int value),                \
      (panel, control, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                                \
    X(int, SetCtrlAttributeDouble, (int panel, int control, int attribute, double value),          \
      (panel, control, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                                \
    X(int, SetCtrlAttributeString, (int panel, int control, int attribute, const char *value),     \
      (panel, control, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                                \
    X(int, GetCtrlAttributeInt, (int panel, int control, int attribute, int *value),               \
      (panel, control, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                                \
    X(int, GetCtrlAttributeDouble, (int panel, int control, int attribute, double *value),         \
      (panel, control, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                                \
    X(int, GetNumTextBoxLines, (int panel, int control, int *numLines),                            \
      (panel, control, numLines), RTE_ERR_NO_WINDOW_SYSTEM)                                        \
    X(int, GetTextBoxLineIndexFromOffset, (int panel, int control, int offset, int *lineIndex),    \
      (panel, control, offset, lineIndex), RTE_ERR_NO_WINDOW_SYSTEM)                               \
    X(int, GetTextBoxLineOffset, (int panel, int control, int lineIndex, int *offset),             \
      (panel, control, lineIndex, offset), RTE_ERR_NO_WINDOW_SYSTEM)                               \
    X(int, GetTextBoxLine,                                                                         \
      (int panel, int control, int lineIndex, char *buffer, size_t bufferSize),                    \
      (panel, control, lineIndex, buffer, bufferSize), RTE_ERR_NO_WINDOW_SYSTEM)                   \
    X(int, InsertTableRows, (int panel, int control, int index, int count),                        \
      (panel, control, index, count), RTE_ERR_NO_WINDOW_SYSTEM)                                    \
    X(int, InsertTableColumns, (int panel, int control, int index, int count, int cellType),       \
      (panel, control, index, count, cellType), RTE_ERR_NO_WINDOW_SYSTEM)                          \
    X(int, SetActiveTableCell, (int panel, int control, Point cell), (panel, control, cell),       \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, GetActiveTableCell, (int panel, int control, Point *cell), (panel, control, cell),      \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, GetTableCellAttribute,                                                                  \
      (int panel, int control, Point cell, int attribute, void *value),                            \
      (panel, control, cell, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                          \
    X(int, GetTableColumnAttribute,                                                                \
      (int panel, int control, int column, int attribute, void *value),                            \
      (panel, control, column, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                        \
    X(int, GetTableCellVal, (int panel, int control, Point cell, char *buffer, size_t bufferSize), \
      (panel, control, cell, buffer, bufferSize), RTE_ERR_NO_WINDOW_SYSTEM)                        \
    X(int, GetTableCellRangeRect, (int panel, int control, Rect cellRange, Rect *pixelRect),       \
      (panel, control, cellRange, pixelRect), RTE_ERR_NO_WINDOW_SYSTEM)                            \
    X(int, CreateMetaFont,                                                                         \
      (const char *metaFontName, const char *typefaceName, int pointSize, int bold, int italics,   \
       int underline, int strikeout),                                                              \
      (metaFontName, typefaceName, pointSize, bold, italics, underline, strikeout),                \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, GetTextDisplaySize,                                                                     \
      (const char *text, const char *metaFontName, int *height, int *width),                       \
      (text, metaFontName, height, width), RTE_ERR_NO_WINDOW_SYSTEM)                               \
    X(int, GetSystemAttribute, (int attribute, void *value), (attribute, value),                   \
      RTE_ERR_NO_WINDOW_SYSTEM)                                                                    \
    X(int, GetMonitorAttribute, (int monitorId, int attribute, void *value),                       \
      (monitorId, attribute, value), RTE_ERR_NO_WINDOW_SYSTEM)                                     \
    X(int, GetSystemMetrics, (int index), (index), 0)                                              \
    X(HIMC, ImmGetContext, (int hwnd), (hwnd), nullptr)                                            \
    X(int, ImmGetCompositionWindow, (HIMC himc, COMPOSITIONFORM * form), (himc, form), 0)          \
    X(int, ImmSetCompositionWindow, (HIMC himc, const COMPOSITIONFORM *form), (himc, form), 0)

// The calls whose value comes after the fixed parameters (...). The layer implements each with a
// va_list in place of the dots, as vprintf does for printf.
// X(name, fixed parameters, fixed arguments, last fixed parameter)
#define RTE_WINDOW_VARIADIC_CALLS(X)                                                          \
    X(SetPanelAttribute, (int panel, int attribute), (panel, attribute), attribute)           \
    X(SetMenuBarAttribute, (int menuBar, int menuOrItem, int attribute),                      \
      (menuBar, menuOrItem, attribute), attribute)                                            \
    X(SetCtrlVal, (int panel, int control), (panel, control), control)                        \
    X(SetCtrlAttribute, (int panel, int control, int attribute), (panel, control, attribute), \
      attribute)                                                                              \
    X(SetTableCellAttribute, (int panel, int control, Point cell, int attribute),             \
      (panel, control, cell, attribute), attribute)                                           \
    X(SetTableColumnAttribute, (int panel, int control, int column, int attribute),           \
      (panel, control, column, attribute), attribute)                                         \
    X(SetTableCellVal, (int panel, int control, Point cell), (panel, control, cell), cell)    \
    X(SetSystemAttribute, (int attribute), (attribute), attribute)

#define RTE_VA_PARAMS(...) (__VA_ARGS__, va_list args)

namespace rte {

// What the layer needs of the core, handed over when the core loads it.
struct CoreServices {
    // The version both layers were built as (RTE_ENGINE_VERSION). The tables below have no
    // version of their own, so a layer of any other version refuses to attach.
    const char *engineVersion;
    // The program's arguments as InitRTE received them, for the toolkit.
    ProgramArguments *program;
    // True when a display was asked for (Qt platform chosen, DISPLAY or WAYLAND_DISPLAY set).
    bool (*displayRequested)();
    // False when the display asked for is an X server that cannot be reached.
    bool (*displayReachable)();
    // The value of the program's Qt option `name` (without its dash), or null.
    const char *(*programOption)(const char *name);
    // The Qt platform the program chose (-platform, else QT_QPA_PLATFORM), or null.
    const char *(*chosenPlatform)();
    // The bytes of a file carried inside the program (panel files, pictures), by file name.
    std::optional<std::span<const unsigned char>> (*findEmbeddedFile)(std::string_view fileName);
};

// What the core reaches of the layer.
struct WindowCalls {
// The macro arguments below are a type, a member name and a parameter list: none can take
// parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define RTE_WINDOW_CALL_MEMBER(result, name, params, args, unavailable) result(*name) params;
    RTE_WINDOW_CALLS(RTE_WINDOW_CALL_MEMBER)
#undef RTE_WINDOW_CALL_MEMBER
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define RTE_WINDOW_VARIADIC_MEMBER(name, params, args, last) int(*name) RTE_VA_PARAMS params;
    RTE_WINDOW_VARIADIC_CALLS(RTE_WINDOW_VARIADIC_MEMBER)
#undef RTE_WINDOW_VARIADIC_MEMBER

    // True when windows can be made (the toolkit started, or starts now, on a display).
    bool (*hasDisplay)();
    // False once the session is ending: no box may wait for a user then, and the core answers
    // pop-ups as it does without a display.
    bool (*showsBoxes)();
    // The windowed pop-ups; the core answers headless ones itself.
    int (*messageBox)(const char *title, const char *message);
    int (*confirmBox)(const char *title, const char *message);
    // Waits with shown windows kept drawn and no callback delivered.
    void (*waitDrawn)(long long milliseconds);
    // The last CloseRTE while the process runs on: discards every panel and ends the toolkit.
    void (*endToolkit)();
};

}  // namespace rte

// The layer's one exported symbol.
#define RTE_WINDOW_LAYER_ENTRY "rte_window_layer"
extern "C" {
using RteWindowLayerEntry = const rte::WindowCalls *(*)(const rte::CoreServices *core);
}

#endif
