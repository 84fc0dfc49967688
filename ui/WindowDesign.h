// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

// What every window of the program is designed with: MS Sans Serif 8 pt as
// its default font and the system's button-face colour as its background.
inline const QString DesignFontFamily = QStringLiteral("MS Sans Serif");
constexpr int DesignFontPoints = 8;

struct FontStyle
{
    bool bold = false;
    bool underline = false;
};

inline QFont designFont(FontStyle style = {}, const QString &family = DesignFontFamily,
                        int points = DesignFontPoints)
{
    QFont font(family, points);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

inline void applyWindowDesign(QWidget *window)
{
    window->setFont(designFont());
    QPalette face = window->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    window->setPalette(face);
}
