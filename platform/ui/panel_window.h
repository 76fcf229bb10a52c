// panel_window.h - the window of a panel: an optional menu bar on top and the panel surface
// below it, which holds the controls. The panel's position and size are those of the surface
// (its client area), so that a position read and written back never moves the window by the
// size of its frame or of its menu bar.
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

    // Puts the menu bar above the surface; the client area keeps its size and position.
    void setMenuBar(QMenuBar *bar);

    // The surface in screen pixels (top-level panels) or in the parent panel's coordinates.
    QRect clientRect() const;
    void setClientRect(const QRect &rect);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOut();

    int panel_;
    QWidget *surface_;
    QPointer<QMenuBar> menuBar_;
    int menuBarHeight_ = 0;
};

}  // namespace rte::ui

#endif
