// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

// Pieces of a drawn handset at identification-picture scale (a body about
// 60 px wide), shared by all the models.
namespace HandsetParts {

enum class KeyShape { Round, Pill, Grid };

struct Colours
{
    QColor body;      // shell, lit side
    QColor bodyDark;  // shell, shaded side
    QColor face;      // front panel round the keys
    QColor keys;
    QColor keyText;
    QColor accent;    // navigation ring and trim
};

void drawShadow(QPainter &p, const QRectF &footprint);
void drawShell(QPainter &p, const QPainterPath &outline, const Colours &c);
// Display with its bezel and a standby screen; `colour` false gives the
// grey-green of a monochrome-era panel.
void drawScreen(QPainter &p, const QRectF &bezel, bool colour = true);
void drawEarpiece(QPainter &p, const QPointF &centre, double width);
void drawNavigation(QPainter &p, const QPointF &centre, double radius, const Colours &c);
// The two soft keys and call/end keys flanking the navigation key.
void drawCallKeys(QPainter &p, const QRectF &row, double gapForNav, const Colours &c);
void drawKeypad(QPainter &p, const QRectF &area, KeyShape shape, const Colours &c);
// Small print on the shell: brand above, model below or beside.
void drawPrint(QPainter &p, const QRectF &box, const QString &text, const QColor &colour, int px,
               bool bold = false);
void drawLens(QPainter &p, const QPointF &centre, double radius);

} // namespace HandsetParts
