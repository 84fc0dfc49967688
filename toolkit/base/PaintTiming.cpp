// SPDX-License-Identifier: MIT
#include "toolkit/base/PaintTiming.h"

#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QWidget>
#include <QWindow>

namespace PaintTiming {

namespace {

const QString ExposureHoldName = QStringLiteral("exposureHold");

// Takes the exposures of a window until the event loop comes round, then
// hands the window one exposure of all of it and goes.
class ExposureHold : public QObject
{
public:
    explicit ExposureHold(QWindow *window) : QObject(window), m_window(window)
    {
        setObjectName(ExposureHoldName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        if (!m_releasing) {
            m_releasing = true;
            QMetaObject::invokeMethod(this, &ExposureHold::release, Qt::QueuedConnection);
        }
        return true;
    }

private:
    void release()
    {
        m_window->removeEventFilter(this);
        // Hidden again meanwhile: its next showing brings an exposure of its own.
        if (m_window->isExposed()) {
            QExposeEvent exposure(QRect(QPoint(), m_window->size()));
            QCoreApplication::sendEvent(m_window, &exposure);
        }
        deleteLater();
    }

    QWindow *m_window;
    bool m_releasing = false;
};

} // namespace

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

void paintAfterQueuedEvents(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (handle && !handle->findChild<QObject *>(ExposureHoldName, Qt::FindDirectChildrenOnly))
        new ExposureHold(handle);
}

} // namespace PaintTiming
