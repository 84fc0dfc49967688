// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QString>

class QPainter;

// One control's pictures: rectangles ("frames", one per state) cut from a
// decoded sheet, drawn 9-slice: the borders keep their size, the middle
// stretches with nearest-pixel scaling so 1-px edges stay crisp.
//
// The sheet is kept as a premultiplied QImage, decoded once: the raster
// engine draws it without conversion, and unlike a QPixmap it can be built
// before a GUI application exists.
class SkinPicture
{
public:
    SkinPicture() = default;
    SkinPicture(QImage sheet, QMargins margins, QHash<QString, QRect> frames);

    bool isNull() const { return m_sheet.isNull(); }

    // Draws `frame` (or nothing if this picture lacks it) over `target`.
    void draw(QPainter &painter, const QRect &target, const QString &frame) const;

private:
    QImage m_sheet;
    QMargins m_margins;
    QHash<QString, QRect> m_frames;
};
