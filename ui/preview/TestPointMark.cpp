// SPDX-License-Identifier: MIT
#include "ui/preview/TestPointMark.h"

#include "ui/preview/PreviewPicture.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {

// Drawn white over a dark halo, so it shows on green, blue and bare metal
// alike and apart from the red and yellow a technician marks photographs in.
constexpr double RingWidth = 5;
constexpr double HaloWidth = RingWidth + 4;
const QColor HaloColour(0, 0, 0, 170);

} // namespace

TestPointMark::TestPointMark(QWidget *viewport, PreviewPicture *picture)
    : MomentaryOverlay(viewport, DefaultShownFor), m_picture(picture)
{
    // The picture moves with the canvas as the view scrolls and centres it,
    // and on the canvas as it is presented alone; it grows as it zooms.
    picture->installEventFilter(this);
    for (QWidget *holder = picture->parentWidget(); holder && holder != viewport; holder = holder->parentWidget())
        holder->installEventFilter(this);
    viewport->installEventFilter(this);
}

void TestPointMark::mark(QPointF point)
{
    m_point = point;
    follow();
    showForAMoment();
}

QPointF TestPointMark::centreInView() const
{
    if (!m_picture)
        return {};
    return QPointF(m_picture->mapTo(parentWidget(), QPoint())) + m_picture->posOfPicturePoint(m_point);
}

void TestPointMark::follow()
{
    const int reach = int(std::ceil(Radius + HaloWidth));
    const QPoint centre = centreInView().toPoint();
    setGeometry(centre.x() - reach, centre.y() - reach, 2 * reach + 1, 2 * reach + 1);
}

bool TestPointMark::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // What the view scrolls can change (a stage while presenting); it moves
    // as the view scrolls, so it is followed as soon as it arrives.
    if (type == QEvent::ChildAdded && watched == parentWidget()) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child != this && child->isWidgetType())
            child->installEventFilter(this);
    }
    if ((type == QEvent::Move || type == QEvent::Resize) && isVisible())
        follow();
    return QWidget::eventFilter(watched, event);
}

void TestPointMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = centreInView() - QPointF(pos());
    painter.setPen(QPen(HaloColour, HaloWidth));
    painter.drawEllipse(centre, Radius, Radius);
    painter.setPen(QPen(RingColour, RingWidth));
    painter.drawEllipse(centre, Radius, Radius);
}
