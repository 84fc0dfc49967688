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

// A top-level window's showing, from hidden to shown, sized and placed by
// the frame the window system puts around it. Each showing starts normal (a
// window maximised or full screen when it was hidden is fitted anew), learns
// the frame, has the window set up what it shows, fits the client area to
// that and caps it so that the frame fits the work area too, and on the
// first showing centres the window on the monitor of its parent. The frame
// is learnt before the window is first mapped; while it is not known an
// assumed frame stands in, and the size and place are corrected once it is,
// or when the window manager changes the frame just after mapping, unless
// the user has moved the window in between. A window without a frame can be
// centred on the whole screen instead, over the panels too.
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

    // Where the window is kept and centred.
    enum class Area {
        // The work area of its parent's monitor, the system's frame allowed for.
        WorkArea,
        // The whole screen of its parent's monitor: a window without a frame.
        Screen,
    };

    // Where the frame comes from (WindowFrame::expected unless replaced):
    // empty while it is not known. A new source forgets what the one before
    // told.
    using FrameQuery = std::function<std::optional<QMargins>(QWindow *, std::chrono::milliseconds)>;
    // Sets up what the window shows for a new showing, and gives the client
    // size that shows it whole.
    using Content = std::function<QSize()>;
    // The window's own QWidget::setVisible, which the showing goes through.
    using BaseSetVisible = std::function<void(bool)>;

    explicit WindowPlacement(QWidget *window, Area area = Area::WorkArea);

    // Without content, the window keeps its size.
    void setContent(Content content);
    void setFrameQuery(FrameQuery query);

    // Creates the native window and asks for its frame without waiting for
    // the answer, so that a later showing waits for neither; for idle time.
    void prepare();

    // For the window's setVisible(): a hidden window being shown is set up,
    // sized and placed before it is mapped, so it appears at once in its
    // fitted size and place instead of being resized on the screen, and is
    // followed just after. (A spontaneous show, such as a restore from the
    // task bar, does not come here: it is no new showing.)
    void setVisible(bool visible, const BaseSetVisible &baseSetVisible);

    QMargins frame() const { return m_frame.value_or(AssumedFrame); }
    QScreen *hostScreen() const;

private:
    void startNormal();
    void learnFrame();
    void fitClient(QSize wanted);
    void centreOnFirstShowing();
    void afterShowing();
    QRect keptIn() const;
    void placeCentred();
    void followFrame();
    void stopFollowing();
    bool stillWherePlaced(const QMargins &newFrame) const;

    QPointer<QWidget> m_window;
    Area m_area;
    Content m_content;
    FrameQuery m_frameQuery;
    std::optional<QMargins> m_frame;
    std::optional<QSize> m_wanted;
    bool m_shownBefore = false;
    // Just after a showing: asks again for the frame, which may come late or
    // change once the window manager has taken the window in.
    QTimer m_frameCheck;
    int m_frameChecksLeft = 0;
    // Where this showing put the client area, while it is centred by the program.
    std::optional<QPoint> m_placedClient;
    QMargins m_placedFrame;
};
