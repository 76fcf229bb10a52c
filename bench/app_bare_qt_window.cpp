// SPDX-License-Identifier: MIT
// app_bare_qt_window.cpp - the peer of ZEBVORNIX's start-up benchmark: a bare Qt Widgets
// program that shows one window of the main panel's size and waits. With --korean-label the
// window holds one line of Korean text, which shows what text rendering alone costs (the Nanum
// font and the shaping libraries) apart from the program.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    window.resize(756, 459);
    if (argc > 1 && std::strcmp(argv[1], "--korean-label") == 0) {
        auto *label = new QLabel(QStringLiteral("2026년 12월 17일 목요일"), &window);
        label->move(20, 20);
    }
    window.show();
    return app.exec();
}
