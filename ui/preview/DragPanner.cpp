// SPDX-License-Identifier: MIT
#include "ui/preview/DragPanner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

// Filters the handle's mouse events: a left press records the pointer and the scroll bar values,
// and moves past the drag distance pan from that record. Events still reach the handle, except the
// left release that ends a drag.
DragPanner::DragPanner(QWidget *handle, QScrollArea *area) : QObject(handle), m_handle(handle), m_area(area)
{
    handle->installEventFilter(this);
}

bool DragPanner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_handle)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pressed = true;
        m_dragging = false;
        // Global, as the handle itself shifts under the pointer while the area scrolls.
        m_pressedAt = mouse->globalPosition().toPoint();
        m_scrolledFrom = {m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value()};
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_pressed || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPoint global = mouse->globalPosition().toPoint();
        // Once dragging, the distance is not tested again, so coming back near the press point
        // still pans.
        if (!m_dragging
            && (global - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragging = true;
            m_handle->setCursor(Qt::ClosedHandCursor);
        }
        if (m_dragging)
            panTo(global);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Read before the reset, as it decides whether the release is swallowed.
        const bool dragged = m_dragging;
        m_pressed = false;
        m_dragging = false;
        if (!dragged)
            return false;
        m_handle->unsetCursor();
        return true;
    }
    default:
        return false;
    }
}

// The picture follows the pointer: moving it left brings its right part in.
void DragPanner::panTo(QPoint global)
{
    // Measured from the press, not the last move, so clamping at an end leaves no drift: from
    // value 100, 30 pixels left gives 130.
    const QPoint moved = global - m_pressedAt;
    m_area->horizontalScrollBar()->setValue(m_scrolledFrom.x() - moved.x());
    m_area->verticalScrollBar()->setValue(m_scrolledFrom.y() - moved.y());
}
