// SPDX-License-Identifier: MIT
#include "toolkit/frame/WindowPlacement.h"

#include "toolkit/frame/WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// After a first showing with an assumed frame, how often and how long the
// window asks again for the real one.
constexpr std::chrono::milliseconds FrameCheckInterval{20};
constexpr int FrameChecks = 100;

// QWidget::create() is protected; the placement makes the native window of
// the window it places, not of itself, through the member's address, which a
// class that makes it public may give.
struct NativeWindowMaker : QWidget
{
    using QWidget::create;
    static void make(QWidget *window)
    {
        void (QWidget::*const create)(WId, bool, bool) = &NativeWindowMaker::create;
        (window->*create)(0, true, true);
    }
};

} // namespace

QPoint centredIn(const QRect &area, QSize outer)
{
    return area.topLeft() + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                   std::max(0, (area.height() - outer.height()) / 2));
}

QScreen *screenHolding(const QWidget *window)
{
    if (window) {
        if (QScreen *under = QGuiApplication::screenAt(window->frameGeometry().center()))
            return under;
        if (QScreen *own = window->screen())
            return own;
    }
    return QGuiApplication::primaryScreen();
}

WindowPlacement::WindowPlacement(QWidget *window, Area area)
    : QObject(window), m_window(window), m_area(area)
{
    // A window kept on the whole screen has no frame to learn.
    if (area == Area::Screen)
        m_frame = QMargins();
    else
        m_frameQuery = WindowFrame::expected;
    m_frameCheck.setInterval(FrameCheckInterval);
    connect(&m_frameCheck, &QTimer::timeout, this, &WindowPlacement::followFrame);
}

void WindowPlacement::setContent(Content content)
{
    m_content = std::move(content);
}

void WindowPlacement::setFrameQuery(FrameQuery query)
{
    m_frameQuery = std::move(query);
    m_frame.reset();
}

void WindowPlacement::prepare()
{
    if (m_shownBefore || m_window->isVisible())
        return;
    NativeWindowMaker::make(m_window);
    if (m_frame || !m_frameQuery)
        return;
    // Known at once without a window manager; otherwise asked for now and
    // found by the first showing.
    m_frame = m_frameQuery(m_window->windowHandle(), std::chrono::milliseconds(0));
    if (!m_frame)
        WindowFrame::askAhead(m_window->windowHandle());
}

// The steps of a showing, in this order: the window is what it shows before
// it is sized, and sized before it is centred.
void WindowPlacement::setVisible(bool visible, const BaseSetVisible &baseSetVisible)
{
    if (visible && !m_window->isVisible()) {
        startNormal();
        learnFrame();
        if (m_content)
            fitClient(m_content());
        centreOnFirstShowing();
    }
    baseSetVisible(visible);
    if (visible)
        afterShowing();
}

// A window shown maximised or full screen again would ask the window system
// for that state at once, whatever the new content's size.
void WindowPlacement::startNormal()
{
    const Qt::WindowStates state = m_window->windowState();
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        m_window->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The frame is asked for once, before the first mapping, so the first size
// and place already allow for it; the native window must exist for that.
// create(), not winId(): winId() makes the parent's child widgets native
// windows too, and so repaints the parent.
void WindowPlacement::learnFrame()
{
    if (m_frame || !m_frameQuery)
        return;
    NativeWindowMaker::make(m_window);
    m_frame = m_frameQuery(m_window->windowHandle(), FrameAnswerWait);
}

// A window that would not fit where it is kept with its frame is capped to
// it; what it shows must then scroll.
void WindowPlacement::fitClient(QSize wanted)
{
    m_wanted = wanted;
    QSize client = wanted;
    if (hostScreen())
        client = client.boundedTo(keptIn().size().shrunkBy(frame()));
    m_window->resize(client);
}

void WindowPlacement::centreOnFirstShowing()
{
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    // Where the compositor alone places windows, it centres or tiles them.
    if (!hostScreen() || !WindowFrame::clientPlacesWindows())
        return;
    placeCentred();
}

void WindowPlacement::afterShowing()
{
    if (!m_frameQuery || !WindowFrame::clientPlacesWindows() || m_frameCheck.isActive())
        return;
    m_frameChecksLeft = FrameChecks;
    m_frameCheck.start();
}

// The client area is placed inside the frame, not the frame itself: Qt does
// not know the frame of a window that was never mapped, so a frame position
// would be taken for the client's, and window managers place a client that
// asks for a position exactly there.
void WindowPlacement::placeCentred()
{
    const QMargins margins = frame();
    const QPoint frameCorner = centredIn(keptIn(), m_window->size().grownBy(margins));
    m_window->setGeometry(QRect(frameCorner + QPoint(margins.left(), margins.top()), m_window->size()));
    m_placedClient = m_window->geometry().topLeft();
    m_placedFrame = margins;
}

// The window manager told the frame only after the window was mapped, or
// changed it then (kwin drops the side borders of a window as wide as the
// work area): fit again with the real frame, and centre again a window this
// showing centred, unless the user has moved it since.
void WindowPlacement::followFrame()
{
    // Maximised, full screen or minimised by now, the window is the window
    // system's to size, and any change of frame is that state's.
    constexpr Qt::WindowStates NotNormal = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if (!m_window->isVisible() || (m_window->windowState() & NotNormal) || --m_frameChecksLeft < 0) {
        stopFollowing();
        return;
    }
    const std::optional<QMargins> told = m_frameQuery(m_window->windowHandle(), std::chrono::milliseconds(0));
    if (!told || (m_frame && *told == *m_frame))
        return;
    const bool recentre = stillWherePlaced(*told);
    m_frame = told;
    if (m_wanted)
        fitClient(*m_wanted);
    if (recentre)
        placeCentred();
    else
        m_placedClient.reset();
}

void WindowPlacement::stopFollowing()
{
    m_frameCheck.stop();
    m_placedClient.reset();
}

// The client area is where it was put, or the window manager moved it only
// by the change of the frame, keeping the frame's corner.
bool WindowPlacement::stillWherePlaced(const QMargins &newFrame) const
{
    if (!m_placedClient)
        return false;
    const QPoint client = m_window->geometry().topLeft();
    const QPoint placedCorner = *m_placedClient - QPoint(m_placedFrame.left(), m_placedFrame.top());
    return client == *m_placedClient || client - QPoint(newFrame.left(), newFrame.top()) == placedCorner;
}

// The window comes up on the monitor that holds its parent.
QScreen *WindowPlacement::hostScreen() const
{
    return screenHolding(m_window->parentWidget());
}

// The area of the host screen the window is fitted into and centred on.
QRect WindowPlacement::keptIn() const
{
    const QScreen *screen = hostScreen();
    return m_area == Area::Screen ? screen->geometry() : screen->availableGeometry();
}
