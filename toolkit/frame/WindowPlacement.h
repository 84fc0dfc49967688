// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QScreen;
class QWidget;
class QWindow;

// The top-left corner of a window of `outer` size centred in `area`: each
// halving truncated, and never left of or above the area's own corner.
QPoint centredIn(const QRect &area, QSize outer);

// The monitor under the centre of `window`, where the windows it opens come
// up; the primary one when there is no window.
QScreen *screenHolding(const QWidget *window);

// Sizes and places a top-level window by the frame the window system puts
// around it: the client area is fitted to what the window wants to show and
// capped so that the frame fits the work area too, and on the first showing
// the framed window is centred on the monitor of the window's parent. The
// frame is learnt before the window is first mapped; while it is not known
// an assumed frame stands in, and the size and place are corrected once it
// is, or when the window manager changes the frame just after mapping,
// unless the user has moved the window in between. Each showing starts
// normal: a window maximised or full screen when it was hidden is fitted anew.
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    // Room kept for a system frame while the window manager has not told it:
    // border and caption bar of a usual desktop theme.
    static constexpr QMargins AssumedFrame{4, 28, 4, 4};
    // How long the first showing waits for the window manager to tell the
    // frame before the window is mapped; past it the place is corrected later.
    static constexpr std::chrono::milliseconds FrameAnswerWait{100};

    // Where the frame comes from (WindowFrame::expected unless replaced):
    // empty while it is not known. A new source forgets what the one before
    // told.
    using FrameQuery = std::function<std::optional<QMargins>(QWindow *, std::chrono::milliseconds)>;

    explicit WindowPlacement(QWidget *window);

    void setFrameQuery(FrameQuery query);

    // Creates the native window and asks for its frame without waiting for
    // the answer, so that a later showing waits for neither; for idle time.
    void prepare();

    // Before a new showing: the window starts normal (neither maximised nor
    // full screen), so that it is fitted to what it shows this time.
    void startNormal();
    // Before a showing: learns the frame, waiting briefly for the answer.
    void learnFrame();
    // Gives the window the client size `wanted`, capped to the work area.
    void fitClient(QSize wanted);
    // Centres the window, the first time it is shown only: later showings
    // keep where the user left it.
    void centreOnFirstShowing();
    // After the window is shown: corrects the size, and the place of a first
    // showing, once the frame is known or when it changes just after mapping.
    void afterShowing();

    QMargins frame() const { return m_frame.value_or(AssumedFrame); }
    QScreen *hostScreen() const;

private:
    void placeCentred();
    void followFrame();
    void stopFollowing();
    bool stillWherePlaced(const QMargins &newFrame) const;

    QPointer<QWidget> m_window;
    FrameQuery m_frameQuery;
    std::optional<QMargins> m_frame;
    QSize m_wanted;
    bool m_shownBefore = false;
    // Just after a showing: asks again for the frame, which may come late or
    // change once the window manager has taken the window in.
    QTimer m_frameCheck;
    int m_frameChecksLeft = 0;
    // Where this showing put the client area, while it is centred by the program.
    std::optional<QPoint> m_placedClient;
    QMargins m_placedFrame;
};
