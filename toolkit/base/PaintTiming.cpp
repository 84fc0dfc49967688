// SPDX-License-Identifier: MIT
#include "toolkit/base/PaintTiming.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace PaintTiming {

void repaintTogether(QWidget *window, std::initializer_list<QWidget *> areas)
{
    for (QWidget *area : areas)
        area->update();
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

void settleBeforeFirstPaint(QWidget *widget)
{
    QCoreApplication::sendPostedEvents(widget);
}

} // namespace PaintTiming
