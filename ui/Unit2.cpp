// SPDX-License-Identifier: MIT
#include "ui/Unit2.h"

#include "toolkit/base/HandlerGuard.h"
#include "toolkit/base/PaintTiming.h"
#include "toolkit/controls/TbsSkinHint.h"
#include "toolkit/controls/TbsSkinPanel.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/frame/WindowCloseKey.h"
#include "toolkit/frame/WindowFrame.h"
#include "ui/DragPanner.h"
#include "ui/WindowDesign.h"
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

TForm2 *Form2 = nullptr;

namespace {

const QSize DesignedOuterSize(544, 375);
const QPoint PanelPlace(8, 24);
const QPoint PicturePlace(8, 5);
// After the first showing with an estimated frame, how often and how long
// the window asks again for the real one.
constexpr std::chrono::milliseconds FrameCheckInterval{20};
constexpr int FrameChecks = 100;

} // namespace

TForm2::TForm2(TbsSkinData *skinData, ShownEntrySource shown, QWidget *parent)
    : QWidget(parent, Qt::Window), m_shown(std::move(shown))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    applyWindowDesign(this);

    // The scroll area gives the automatic scroll bars: they appear only while
    // the panel reaches past the client area.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_canvas = new QWidget;
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_scrollArea->setWidget(m_canvas);
    m_scrollArea->viewport()->setBackgroundRole(QPalette::Window);
    m_canvas->installEventFilter(this);
    m_scrollArea->viewport()->installEventFilter(this);

    sPanel1 = new TbsSkinPanel(m_canvas);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setGeometry(QRect(PanelPlace, QSize(457, 257)));
    sPanel1->setSkinData(skinData);

    Image1 = new TImage(sPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(PicturePlace, QSize(425, 228)));
    TbsSkinHint::setShowHint(Image1, true);
    Image1->setAccessibleName(QStringLiteral("Test point picture, natural size"));

    m_canvas->resize(sPanel1->geometry().bottomRight().x() + 1, sPanel1->geometry().bottom() + 1);

    using HandlerGuard::guarded;
    connect(Image1, &TImage::mouseMoved, this, guarded(this, &TForm2::Image1MouseMove));
    connect(Image1, &TImage::clicked, this, guarded(this, &TForm2::Image1Click));
    new DragPanner(Image1, m_scrollArea);

    WindowCloseKey::install(this);
    m_frameQuery = WindowFrame::expected;
    m_frameCheck.setInterval(FrameCheckInterval);
    connect(&m_frameCheck, &QTimer::timeout, this, &TForm2::correctPlaceOnceFrameIsKnown);

    resize(DesignedOuterSize);
}

TForm2::~TForm2() = default;

// A hidden window being shown: its show handling runs before the native
// window is created and mapped, so it appears at once in its fitted size and
// place instead of being resized after it is on the screen. (A spontaneous
// show, such as a restore from the task bar, is not a new showing.)
void TForm2::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        learnFrame();
        FormShow();
        centreOnFirstShowing();
    }
    QWidget::setVisible(visible);
    if (visible)
        PaintTiming::settleBeforeFirstPaint(m_scrollArea);
    if (visible && m_estimatedPlace && !m_frameCheck.isActive()) {
        m_frameChecksLeft = FrameChecks;
        m_frameCheck.start();
    }
}

void TForm2::setFrameQuery(FrameQuery query)
{
    m_frameQuery = std::move(query);
}

// The frame is asked for once, before the first mapping, so the first size
// and place already allow for it; the native window must exist for that.
void TForm2::learnFrame()
{
    if (m_frame || !m_frameQuery)
        return;
    winId();
    m_frame = m_frameQuery(windowHandle(), FrameAnswerWait);
}

// The window manager told the frame only after the window was mapped: size
// and centre again with the real frame, unless the user has moved it since.
void TForm2::correctPlaceOnceFrameIsKnown()
{
    if (!isVisible() || --m_frameChecksLeft < 0 || !m_estimatedPlace || geometry().topLeft() != *m_estimatedPlace) {
        m_frameCheck.stop();
        m_estimatedPlace.reset();
        return;
    }
    m_frame = m_frameQuery(windowHandle(), std::chrono::milliseconds(0));
    if (!m_frame)
        return;
    m_frameCheck.stop();
    m_estimatedPlace.reset();
    fitToPicture();
    placeCentred(hostScreen()->availableGeometry());
}

void TForm2::FormShow()
{
    // The hint names the picture shown here, also after the main window has
    // moved on to another model.
    const ShownEntry shown = m_shown ? m_shown() : ShownEntry();
    m_shownTitle = shown.title;
    setWindowTitle(CaptionPrefix + m_shownTitle + QStringLiteral(" ]"));
    Image1->setPicture(shown.picture);
    Image1->setAutoSize(true);
    fitToPicture();
}

// The panel holds the picture at (8, 5) and the window holds the panel at
// (8, 24); both grow by those places so the whole picture shows without a
// scroll bar. A window that would not fit the screen's work area is capped to
// it, and the scroll bars reach the rest.
void TForm2::fitToPicture()
{
    const QSize picture = Image1->size();
    sPanel1->resize(PicturePlace.x() + picture.width(), PicturePlace.y() + picture.height());
    const QSize content(PanelPlace.x() + sPanel1->width(), PanelPlace.y() + sPanel1->height());
    m_canvas->resize(content);

    QSize client = content;
    if (const QScreen *screen = hostScreen())
        client = client.boundedTo(screen->availableGeometry().size().shrunkBy(frameAllowance()));
    resize(client);
    m_scrollArea->setGeometry(rect());
}

void TForm2::centreOnFirstShowing()
{
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    const QScreen *screen = hostScreen();
    // Where the compositor alone places windows, it centres or tiles them.
    if (!screen || !WindowFrame::clientPlacesWindows())
        return;
    placeCentred(screen->availableGeometry());
    if (!m_frame)
        m_estimatedPlace = geometry().topLeft();
}

// The client area is placed inside the frame, not the frame itself: Qt does
// not know the frame of a window that was never mapped, so a frame position
// would be taken for the client's, and window managers place a client that
// asks for a position exactly there.
void TForm2::placeCentred(const QRect &area)
{
    const QMargins frame = frameAllowance();
    const QPoint frameCorner = centredIn(area, size().grownBy(frame));
    setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), size()));
}

QMargins TForm2::frameAllowance() const
{
    return m_frame.value_or(AssumedFrame);
}

// The preview comes up on the monitor that holds the main window.
QScreen *TForm2::hostScreen() const
{
    return screenHolding(parentWidget());
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    m_scrollArea->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && scrollByKey(event->key()))
        return;
    QWidget::keyPressEvent(event);
}

// The scroll area takes no focus (it would draw none and steal Tab), so the
// window moves its bars itself.
bool TForm2::scrollByKey(int key)
{
    QScrollBar *across = m_scrollArea->horizontalScrollBar();
    QScrollBar *down = m_scrollArea->verticalScrollBar();
    switch (key) {
    case Qt::Key_Left: across->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Right: across->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Up: down->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: down->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_PageUp: down->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_PageDown: down->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    case Qt::Key_Home: down->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: down->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    default: return false;
    }
}

void TForm2::Image1MouseMove()
{
    Image1->setToolTip(m_shownTitle + QStringLiteral(" [ Click to Close ]"));
}

void TForm2::Image1Click()
{
    close();
}

void TForm2::FormClick()
{
    close();
}

// The window's own background is where no control lies. A press or release
// that a control left unhandled reaches the background too, at a place over
// that control, so it is no background click.
bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    auto *widget = static_cast<QWidget *>(watched);
    const QPoint at = mouse->position().toPoint();
    const bool onBackground = mouse->button() == Qt::LeftButton && widget->rect().contains(at)
                              && !widget->childAt(at);
    if (type == QEvent::MouseButtonPress) {
        m_pressedBackground = onBackground ? widget : nullptr;
        return onBackground;
    }
    const bool click = onBackground && m_pressedBackground == widget;
    if (mouse->button() == Qt::LeftButton)
        m_pressedBackground = nullptr;
    if (click)
        HandlerGuard::run([this] { FormClick(); });
    return click;
}
