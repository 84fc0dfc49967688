#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

// The top-left corner of a window of `outer` size centred in `area`: each
// halving truncated, and never left of or above the area's own corner.
inline QPoint centredIn(const QRect &area, QSize outer)
{
    return area.topLeft() + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                   std::max(0, (area.height() - outer.height()) / 2));
}

// The monitor under the centre of `window`, where
// the windows it opens come up; the primary one when there is no window.
inline QScreen *screenHolding(const QWidget *window)
{
    if (window) {
        if (QScreen *under = QGuiApplication::screenAt(window->frameGeometry().center()))
            return under;
        if (QScreen *own = window->screen())
            return own;
    }
    return QGuiApplication::primaryScreen();
}
