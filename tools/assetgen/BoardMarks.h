// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// What is drawn over a board photograph in image pixels: the mat behind the
// board, the light, and the technician's annotations.
namespace BoardMarks {

// How much the picture shrinks in the main window's 271 x 157 area; marks
// are sized by it so they still show there.
double thumbnailShrink(const QSize &image);

void drawBench(QPainter &painter, const QRectF &image, const QColor &top, const QColor &bottom);

// Soft top-left light and darker corners, as from a desk lamp.
void drawLighting(QPainter &painter, const QRectF &image);

struct TestPointMark
{
    QPointF pad;       // the test point
    QPointF ground;    // where the jumper goes
    QPointF labelAt;   // centre of the label box
    QString label;     // e.g. "TP → GND"
};
void drawTestPoint(QPainter &painter, const QRectF &image, const TestPointMark &mark);

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
void drawModelName(QPainter &painter, const QRectF &image, const QString &name, Corner corner);

} // namespace BoardMarks
