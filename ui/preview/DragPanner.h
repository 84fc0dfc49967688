// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QScrollArea;
class QWidget;

// Lets the user drag a widget inside a scroll area to look around it: past
// the drag distance, the pointer's way moves the scroll bars, and the release
// that ends a drag is kept from the widget, so it is never taken for a click.
class DragPanner : public QObject
{
    Q_OBJECT
public:
    DragPanner(QWidget *handle, QScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void panTo(QPoint global);

    QPointer<QWidget> m_handle;
    QScrollArea *m_area;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressedAt;     // global, where the press was
    QPoint m_scrolledFrom;  // the scroll bars' values at the press
};
