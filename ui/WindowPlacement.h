// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner of a window of `outer` size centred in `area`: each
// halving truncated, and never left of or above the area's own corner.
inline QPoint centredIn(const QRect &area, QSize outer)
{
    return area.topLeft() + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                   std::max(0, (area.height() - outer.height()) / 2));
}
