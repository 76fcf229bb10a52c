// SPDX-License-Identifier: MIT
// default_font.cpp - the font every panel starts with: a Korean sans-serif (Nanum Gothic, from
// fonts-nanum) at the size of a desktop dialog font, so Hangul and Latin texts share one face
// and text measurement gives the same widths on every machine that has the font.
#include <QApplication>
#include <QFont>
#include <QStringList>

namespace {

void setKoreanDefaultFont() {
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return;
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic"),
                      QStringLiteral("Noto Sans CJK KR"), font.family()});
    font.setPointSize(9);
    QApplication::setFont(font);
}

}  // namespace

// Runs as the application object is created, whoever creates it.
Q_COREAPP_STARTUP_FUNCTION(setKoreanDefaultFont)
