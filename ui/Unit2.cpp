// SPDX-License-Identifier: MIT
#include "ui/Unit2.h"

#include "toolkit/base/AccessibleFactory.h"
#include "toolkit/base/HandlerGuard.h"
#include "toolkit/base/PaintTiming.h"
#include "toolkit/controls/TbsSkinHint.h"
#include "toolkit/controls/TbsSkinPanel.h"
#include "toolkit/look/SkinMenuStyle.h"
#include "toolkit/frame/WindowCloseKey.h"
#include "toolkit/frame/WindowFrame.h"
#include "ui/DragPanner.h"
#include "ui/PictureClipboard.h"
#include "ui/PreviewZoom.h"
#include "ui/WindowDesign.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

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
    setAccessibleRole(this, QAccessible::Window);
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

    Image1 = new PreviewPicture(sPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(PicturePlace, QSize(425, 228)));
    TbsSkinHint::setShowHint(Image1, true);
    namePictureForItsZoom();

    m_canvas->resize(sPanel1->geometry().bottomRight().x() + 1, sPanel1->geometry().bottom() + 1);

    using HandlerGuard::guarded;
    connect(Image1, &TImage::mouseMoved, this, guarded(this, &TForm2::Image1MouseMove));
    connect(Image1, &TImage::clicked, this, guarded(this, &TForm2::Image1Click));
    new DragPanner(Image1, m_scrollArea);
    Image1->installEventFilter(this);

    // The keys work in the whole window; the menu shows the same commands
    // with their first key.
    m_pictureMenu = new QMenu(this);
    m_pictureMenu->setObjectName(QStringLiteral("pictureMenu"));
    auto *menuStyle = new SkinMenuStyle(m_pictureMenu);
    menuStyle->setSkinData(skinData);
    m_pictureMenu->setStyle(menuStyle);
    m_pictureMenu->addAction(addCommand(tr("&Copy picture"), PreviewZoom::copyKeys(), &TForm2::copyPicture));
    m_pictureMenu->addSeparator();
    m_pictureMenu->addAction(addCommand(tr("Zoom &in"), PreviewZoom::zoomInKeys(), &TForm2::zoomIn));
    m_pictureMenu->addAction(addCommand(tr("Zoom &out"), PreviewZoom::zoomOutKeys(), &TForm2::zoomOut));
    m_pictureMenu->addAction(
        addCommand(tr("&Natural size"), PreviewZoom::naturalSizeKeys(), &TForm2::zoomToNaturalSize));
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        HandlerGuard::run([&] { showPictureMenu(Image1->mapToGlobal(pos)); });
    });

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
    m_frame.reset();
}

void TForm2::prepareFirstShowing()
{
    if (m_shownBefore || isVisible())
        return;
    create();
    if (m_frame || !m_frameQuery)
        return;
    // Known at once without a window manager; otherwise asked for now and
    // found by the first showing.
    m_frame = m_frameQuery(windowHandle(), std::chrono::milliseconds(0));
    if (!m_frame)
        WindowFrame::askAhead(windowHandle());
}

// The frame is asked for once, before the first mapping, so the first size
// and place already allow for it; the native window must exist for that.
// create(), not winId(): winId() makes the parent's child widgets native
// windows too, and so repaints the main window.
void TForm2::learnFrame()
{
    if (m_frame || !m_frameQuery)
        return;
    create();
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
    Image1->setAccessibleDescription(m_shownTitle);
    Image1->showAtNaturalSize(shown.picture);
    namePictureForItsZoom();
    m_wheelTurned = 0;
    m_pinchGrown = 1;
    fitToPicture();
}

// The panel holds the picture at (8, 5) and the window holds the panel at
// (8, 24); both grow by those places so the whole picture shows without a
// scroll bar. A window that would not fit the screen's work area is capped to
// it, and the scroll bars reach the rest.
void TForm2::fitToPicture()
{
    layoutCanvas();
    QSize client = m_canvas->size();
    if (const QScreen *screen = hostScreen())
        client = client.boundedTo(screen->availableGeometry().size().shrunkBy(frameAllowance()));
    resize(client);
    m_scrollArea->setGeometry(rect());
}

// What the scroll area holds follows the picture's size.
void TForm2::layoutCanvas()
{
    const QSize picture = Image1->size();
    sPanel1->resize(PicturePlace.x() + picture.width(), PicturePlace.y() + picture.height());
    m_canvas->resize(PanelPlace.x() + sPanel1->width(), PanelPlace.y() + sPanel1->height());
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

QAction *TForm2::addCommand(const QString &text, const QList<QKeySequence> &keys, void (TForm2::*handler)())
{
    auto *action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, HandlerGuard::guarded(this, handler));
    addAction(action);
    return action;
}

// Keys and the menu zoom about the middle of the view, the wheel and a pinch
// about the pointer.
void TForm2::zoomIn()
{
    zoomAbout(PreviewZoom::stepIn(Image1->zoom(), devicePixelRatioF()), viewCentre());
}

void TForm2::zoomOut()
{
    zoomAbout(PreviewZoom::stepOut(Image1->zoom(), devicePixelRatioF()), viewCentre());
}

void TForm2::zoomToNaturalSize()
{
    zoomAbout(PreviewZoom::Natural, viewCentre());
}

void TForm2::copyPicture()
{
    copyPictureToClipboard(Image1->picture().image());
}

QPoint TForm2::viewCentre() const
{
    return m_scrollArea->viewport()->rect().center();
}

// The picture grows or shrinks inside the window, which keeps its size and
// place; the point of the picture at `anchor` (in the view) stays there as
// far as the scroll bars can reach.
// A screen reader hears how large the picture is drawn, as a sighted user sees.
void TForm2::namePictureForItsZoom()
{
    const double zoom = Image1->zoom();
    Image1->setAccessibleName(zoom == PreviewZoom::Natural
                                  ? QStringLiteral("Test point picture, natural size")
                                  : QStringLiteral("Test point picture, %1 %").arg(qRound(zoom * 100)));
}

void TForm2::zoomAbout(double zoom, QPoint anchor)
{
    if (zoom == Image1->zoom())
        return;
    QWidget *view = m_scrollArea->viewport();
    const QPointF at = QPointF(anchor) + QPointF(0.5, 0.5); // the middle of the pixel there
    const QPointF picturePoint = Image1->picturePointAt(Image1->mapFrom(view, at));
    Image1->setZoom(zoom);
    namePictureForItsZoom();
    layoutCanvas();
    const QPointF scrolled = Image1->mapTo(m_canvas, Image1->posOfPicturePoint(picturePoint)) - at;
    m_scrollArea->horizontalScrollBar()->setValue(qRound(scrolled.x()));
    m_scrollArea->verticalScrollBar()->setValue(qRound(scrolled.y()));
}

// Ctrl+wheel and a touchpad's pinch, over the picture or the background;
// the plain wheel still scrolls.
bool TForm2::zoomByWheelOrPinch(QWidget *watched, QEvent *event)
{
    QWidget *view = m_scrollArea->viewport();
    int steps = 0;
    QPointF pos;
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        m_wheelTurned += wheel->angleDelta().y();
        steps = m_wheelTurned / PreviewZoom::WheelNotch;
        m_wheelTurned -= steps * PreviewZoom::WheelNotch;
        pos = wheel->position();
    } else if (event->type() == QEvent::NativeGesture) {
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() != Qt::ZoomNativeGesture) {
            m_pinchGrown = 1; // a new gesture starts afresh
            return false;
        }
        m_pinchGrown *= 1 + gesture->value();
        for (; m_pinchGrown >= PreviewZoom::PinchStep; m_pinchGrown /= PreviewZoom::PinchStep)
            ++steps;
        for (; m_pinchGrown <= 1 / PreviewZoom::PinchStep; m_pinchGrown *= PreviewZoom::PinchStep)
            --steps;
        pos = gesture->position();
    } else {
        return false;
    }
    event->accept();
    double zoom = Image1->zoom();
    for (int step = 0; step < std::abs(steps); ++step)
        zoom = steps > 0 ? PreviewZoom::stepIn(zoom, devicePixelRatioF())
                         : PreviewZoom::stepOut(zoom, devicePixelRatioF());
    zoomAbout(zoom, watched->mapTo(view, pos).toPoint());
    return true;
}

void TForm2::showPictureMenu(QPoint global)
{
    m_pictureMenu->popup(global);
}

// The menu key opens the picture's menu over the middle of the view; a right
// click on the background opens none.
void TForm2::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    showPictureMenu(m_scrollArea->viewport()->mapToGlobal(viewCentre()));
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
    auto *widget = static_cast<QWidget *>(watched);
    bool zoomed = false;
    HandlerGuard::run([&] { zoomed = zoomByWheelOrPinch(widget, event); });
    if (zoomed)
        return true;
    const QEvent::Type type = event->type();
    if (watched == Image1 || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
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
