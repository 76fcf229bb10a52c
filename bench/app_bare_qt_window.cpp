// app_bare_qt_window.cpp - the peer of ZEBVORNIX's start-up benchmark: a bare Qt Widgets
// program that shows one window of the main panel's size and waits.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    window.resize(756, 459);
    window.show();
    return app.exec();
}
