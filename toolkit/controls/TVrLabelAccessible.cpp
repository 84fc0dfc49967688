// SPDX-License-Identifier: MIT
#include "toolkit/controls/TVrLabelAccessible.h"

#include "toolkit/controls/TVrLabel.h"

#include <QFontMetrics>

// Lets assistive tools read the title label as read-only text and find its characters on screen.
// Positions are worked out at each call from the label's own lettering font and text origin, so
// they match what it paints. characterLeft() is the shared measure: characterRect() takes the
// distance between two neighbouring offsets as a width, and offsetAtPoint() searches the same
// spans.
TVrLabelAccessible::TVrLabelAccessible(TVrLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

void *TVrLabelAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

TVrLabel *TVrLabelAccessible::label() const
{
    return static_cast<TVrLabel *>(widget());
}

QAccessible::State TVrLabelAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

QString TVrLabelAccessible::shownText() const
{
    return label()->text();
}

int TVrLabelAccessible::characterLeft(int offset) const
{
    const QFontMetrics metrics(label()->letteringFont());
    // Measures the whole run before the offset, so kerning counts. With the origin at 10 and a
    // first letter 7 wide, offset 0 gives 10 and offset 1 gives 17.
    return label()->textOrigin().x() + metrics.horizontalAdvance(label()->text().left(offset));
}

// The face's place, as the label draws it (the shadow and highlight are a
// pixel off either way).
QRect TVrLabelAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return QRect();
    const QFontMetrics metrics(label()->letteringFont());
    const int left = characterLeft(offset);
    const QRect local(left, label()->textOrigin().y(), characterLeft(offset + 1) - left, metrics.height());
    return QRect(label()->mapToGlobal(local.topLeft()), local.size());
}

int TVrLabelAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = label()->mapFromGlobal(point);
    for (int offset = 0; offset < characterCount(); ++offset) {
        // The right edge is excluded, so a shared edge belongs to the later character: with edges
        // 10, 17 and 25, x = 17 gives offset 1.
        if (local.x() >= characterLeft(offset) && local.x() < characterLeft(offset + 1))
            return offset;
    }
    return -1;
}
