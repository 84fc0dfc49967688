// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/base/DesignFonts.h"
#include "toolkit/base/InstalledFamily.h"

#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

// What every window of the program is designed with: the dialog face as its
// default font and the system's button-face colour as its background.

struct FontStyle
{
    bool bold = false;
    bool underline = false;
};

inline QFont designFont(FontStyle style = {}, const QString &family = DesignFonts::DialogFamily,
                        int points = DesignFonts::DialogPoints)
{
    QFont font(installedFamily(family), points);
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
