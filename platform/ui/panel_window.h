// SPDX-License-Identifier: MIT
// panel_window.h - the window of a panel: an optional menu bar on top and the panel surface
// below it, which holds the controls.
//
// The panel's top and left are those of the window's client area (Qt's geometry(), inside the
// frame, the menu bar included), so that a position read and written back never moves the
// window by the size of its frame, and a panel put at a small top keeps its title bar on the
// screen. Its width and height are those of the surface: a menu bar adds to the window, not to
// the room for controls.
//
// The window has the size the program gives it and the user cannot change it (nor maximise it):
// controls sit at fixed places, so a smaller window would cut them off and a larger one only
// show empty room. A panel made to be resized says so (setResizable).
#ifndef RTE_UI_PANEL_WINDOW_H
#define RTE_UI_PANEL_WINDOW_H

#include <QPointer>
#include <QRect>
#include <QWidget>

class QMenuBar;

namespace rte::ui {

class PanelWindow : public QWidget {
public:
    // A top-level window when `parentSurface` is null, else a frame inside that surface.
    PanelWindow(int panel, QWidget *parentSurface);

    int panel() const { return panel_; }
    QWidget *surface() const { return surface_; }

    // Puts the menu bar above the surface; the position and the surface's size stay.
    void setMenuBar(QMenuBar *bar);
    QMenuBar *menuBar() const;

    // Top-left of the client area and size of the surface, in screen pixels (top-level panels)
    // or in the parent panel's coordinates.
    QRect clientRect() const;
    void setClientRect(const QRect &rect);

    // Whether the user may resize (and maximise) the window; false by default.
    void setResizable(bool resizable);

    // A splash window (a logo, a start-up message) is shown as a desktop shows a splash: no
    // frame, no task-bar entry, and it never takes the keyboard focus, which stays where the
    // user types. Installed as a pop-up it is a dialog as any other panel; removed, it is a
    // splash again. False by default.
    void setSplash(bool splash);
    // The flags of the window while it is no pop-up (top-level panels).
    Qt::WindowFlags ownFlags() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void layOut();

    int panel_;
    QWidget *surface_;
    QPointer<QMenuBar> menuBar_;
    int menuBarHeight_ = 0;
    bool resizable_ = false;
    bool splash_ = false;
    QPoint requestedPosition_;  // the client area's top-left as last set
};

}  // namespace rte::ui

#endif
