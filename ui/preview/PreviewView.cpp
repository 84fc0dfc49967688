// SPDX-License-Identifier: MIT
#include "ui/preview/PreviewView.h"

#include "toolkit/base/HandlerGuard.h"
#include "ui/preview/DragPanner.h"
#include "ui/preview/PreviewPicture.h"
#include "ui/preview/PreviewZoom.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

PreviewView::PreviewView(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
    auto *canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("canvas"));
    setWidget(canvas);
    viewport()->setBackgroundRole(QPalette::Window);
    canvas->installEventFilter(this);
    viewport()->installEventFilter(this);
}

void PreviewView::setPicture(PreviewPicture *picture)
{
    m_picture = picture;
    new DragPanner(picture, this);
    picture->installEventFilter(this);
}

// Each control between the picture and the canvas grows to hold it where it
// lies: the picture's right and bottom edges are the last ones shown.
void PreviewView::fitCanvasToPicture()
{
    for (QWidget *held = m_picture; held && held != canvas(); held = held->parentWidget()) {
        const QRect place = held->geometry();
        held->parentWidget()->resize(place.x() + place.width(), place.y() + place.height());
    }
}

void PreviewView::restart()
{
    m_wheelNotches.reset();
    m_pinchGrown = 1;
}

void PreviewView::zoomIn()
{
    zoomAbout(PreviewZoom::stepIn(m_picture->zoom(), devicePixelRatioF()), viewCentre());
}

void PreviewView::zoomOut()
{
    zoomAbout(PreviewZoom::stepOut(m_picture->zoom(), devicePixelRatioF()), viewCentre());
}

void PreviewView::zoomToNaturalSize()
{
    zoomAbout(PreviewZoom::Natural, viewCentre());
}

// The picture grows or shrinks inside the view, which keeps its size; the
// scroll bars then bring the anchored point back under the anchor.
void PreviewView::zoomAbout(double zoom, QPoint anchor)
{
    if (zoom == m_picture->zoom())
        return;
    const QPointF at = QPointF(anchor) + QPointF(0.5, 0.5); // the middle of the pixel there
    const QPointF picturePoint = m_picture->picturePointAt(m_picture->mapFrom(viewport(), at));
    m_picture->setZoom(zoom);
    fitCanvasToPicture();
    const QPointF scrolled = m_picture->mapTo(canvas(), m_picture->posOfPicturePoint(picturePoint)) - at;
    horizontalScrollBar()->setValue(qRound(scrolled.x()));
    verticalScrollBar()->setValue(qRound(scrolled.y()));
}

bool PreviewView::scrollByKey(const QKeyEvent *event)
{
    if (event->modifiers() != Qt::NoModifier)
        return false;
    QScrollBar *across = horizontalScrollBar();
    QScrollBar *down = verticalScrollBar();
    switch (event->key()) {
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

QPoint PreviewView::viewCentre() const
{
    return viewport()->rect().center();
}

QPoint PreviewView::globalCentre() const
{
    return viewport()->mapToGlobal(viewCentre());
}

double PreviewView::stepped(double zoom, int steps) const
{
    for (int step = 0; step < std::abs(steps); ++step)
        zoom = steps > 0 ? PreviewZoom::stepIn(zoom, devicePixelRatioF())
                         : PreviewZoom::stepOut(zoom, devicePixelRatioF());
    return zoom;
}

// Ctrl+wheel and a touchpad's pinch, over the picture or around it; the
// plain wheel still scrolls.
bool PreviewView::zoomByWheelOrPinch(QWidget *watched, QEvent *event)
{
    int steps = 0;
    QPointF pos;
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        steps = m_wheelNotches.add(wheel->angleDelta().y());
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
    zoomAbout(stepped(m_picture->zoom(), steps), watched->mapTo(viewport(), pos).toPoint());
    return true;
}

// The view's own background is where no control lies. A press or release
// that a control left unhandled reaches the background too, at a place over
// that control, so it is no background click.
bool PreviewView::takeBackgroundClick(QWidget *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_picture || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease))
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    const bool onBackground = mouse->button() == Qt::LeftButton && watched->rect().contains(at)
                              && !watched->childAt(at);
    if (type == QEvent::MouseButtonPress) {
        m_pressedBackground = onBackground ? watched : nullptr;
        return onBackground;
    }
    const bool click = onBackground && m_pressedBackground == watched;
    if (mouse->button() == Qt::LeftButton)
        m_pressedBackground = nullptr;
    if (click)
        emit backgroundClicked();
    return click;
}

bool PreviewView::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_picture || !watched->isWidgetType())
        return QScrollArea::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    bool taken = false;
    HandlerGuard::run([&] { taken = zoomByWheelOrPinch(widget, event) || takeBackgroundClick(widget, event); });
    return taken || QScrollArea::eventFilter(watched, event);
}
