// SPDX-License-Identifier: MIT
#include "ui/preview/PreviewView.h"

#include "toolkit/base/HandlerGuard.h"
#include "ui/preview/DragPanner.h"
#include "ui/preview/PreviewPicture.h"
#include "ui/preview/PreviewZoom.h"
#include "ui/preview/TestPointMark.h"
#include "ui/preview/ZoomIndicator.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The ground a picture is presented on, dark so the board stands out.
const QColor PresentingGround(0x18, 0x1a, 0x1e);

// What the view tells of the place it went to, on the screen and to a reader.
const QString TestPointShown = QStringLiteral("Test point");
const QString TestPointNamed = QStringLiteral("at the test point");

// Room a new showing leaves around its test point, so the pad shows with
// the ring drawn around it on the picture and not at the view's very edge.
constexpr int FirstPlaceRoom = 64;

// The least scroll along one axis that shows `at` (on the canvas) with the
// room around it; in a view too small for that room, `at` in its middle.
int firstScroll(double at, int view, int maximum)
{
    const double least = view < 2 * FirstPlaceRoom ? at - view / 2.0 : at + FirstPlaceRoom - view;
    return std::clamp(int(std::ceil(least)), 0, std::max(0, maximum));
}

} // namespace

PreviewView::PreviewView(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
    m_canvas = new QWidget;
    m_canvas->setObjectName(QStringLiteral("canvas"));
    setWidget(m_canvas);
    // A picture smaller than the view, zoomed out or fitted, sits in its middle.
    setAlignment(Qt::AlignCenter);
    viewport()->setBackgroundRole(QPalette::Window);
    m_canvas->installEventFilter(this);
    viewport()->installEventFilter(this);
    m_indicator = new ZoomIndicator(viewport());
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::rangeChanged, this, &PreviewView::takeFirstPlace);
        connect(bar, &QScrollBar::valueChanged, this, &PreviewView::noteTestPointLeft);
    }
}

void PreviewView::setPicture(PreviewPicture *picture)
{
    m_picture = picture;
    new DragPanner(picture, this);
    picture->installEventFilter(this);
    m_mark = new TestPointMark(viewport(), picture);
}

// Each control between the picture and what the view scrolls grows to hold
// it where it lies: the picture's right and bottom edges are the last ones
// shown.
void PreviewView::fitCanvasToPicture()
{
    for (QWidget *held = m_picture; held && held != widget(); held = held->parentWidget()) {
        const QRect place = held->geometry();
        held->parentWidget()->resize(place.x() + place.width(), place.y() + place.height());
    }
}

void PreviewView::setSkinData(TbsSkinData *skinData)
{
    m_indicator->setSkinData(skinData);
}

void PreviewView::restart()
{
    m_fitted = false;
    m_wheelNotches.reset();
    m_pinchGrown = 1;
    m_beforeTestPoint.reset();
    m_firstPlace.reset();
    if (m_mark)
        m_mark->hide();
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

void PreviewView::toggleFit()
{
    if (m_fitted) {
        zoomToNaturalSize();
        return;
    }
    fit();
    m_indicator->showZoom(m_picture->zoom());
}

// Each zoom the user chooses is shown, also one the ladder's end leaves
// unchanged.
void PreviewView::zoomAbout(double zoom, QPoint anchor)
{
    m_fitted = false;
    applyZoom(zoom, anchor);
    m_indicator->showZoom(m_picture->zoom());
}

// What the view scrolls less the picture is what the controls around it take.
double PreviewView::fittedZoom() const
{
    const QSize around = widget()->size() - m_picture->size();
    return PreviewZoom::fitting(m_picture->picture().size(), maximumViewportSize() - around);
}

void PreviewView::fit()
{
    m_fitted = true;
    applyZoom(fittedZoom(), viewCentre());
}

// A fitted picture follows the view's size; the zoom is shown when it
// changes.
void PreviewView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (!m_fitted || !m_picture)
        return;
    const double previous = m_picture->zoom();
    fit();
    if (m_picture->zoom() != previous)
        m_indicator->showZoom(m_picture->zoom());
}

void PreviewView::setPresenting(bool presenting)
{
    if (presenting == m_presenting || !m_picture)
        return;
    m_presenting = presenting;
    const double previous = m_picture->zoom();
    if (presenting) {
        m_windowedZoom = previous;
        m_windowedFitted = m_fitted;
        showPictureAlone(true);
        QPalette ground = viewport()->palette();
        ground.setColor(QPalette::Window, PresentingGround);
        viewport()->setPalette(ground);
        fitCanvasToPicture();
        fit();
    } else {
        showPictureAlone(false);
        viewport()->setPalette(QPalette());
        fitCanvasToPicture();
        if (m_fitted) {
            m_fitted = m_windowedFitted;
            applyZoom(m_fitted ? fittedZoom() : m_windowedZoom, viewCentre());
        }
    }
    if (m_picture->zoom() != previous)
        m_indicator->showZoom(m_picture->zoom());
}

// Alone, the view scrolls a stage of its own, just the picture's size,
// which holds the canvas moved so that the picture lies at the stage's top
// left: the controls around the picture fall outside the stage and are cut
// off, and nothing on the canvas moves. Back in the window the view scrolls
// the canvas again.
void PreviewView::showPictureAlone(bool alone)
{
    // A scroll area scrolls a widget it is given from its start: the view
    // keeps where it was.
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (alone) {
        takeWidget();
        auto *stage = new QWidget;
        stage->setObjectName(QStringLiteral("stage"));
        stage->resize(m_picture->size());
        m_canvas->setParent(stage);
        m_canvas->move(-m_picture->mapTo(m_canvas, QPoint()));
        m_canvas->show();
        setWidget(stage);
    } else {
        const std::unique_ptr<QWidget> stage(takeWidget());
        setWidget(m_canvas);
    }
    horizontalScrollBar()->setValue(scrolled.x());
    verticalScrollBar()->setValue(scrolled.y());
}

// The picture grows or shrinks inside the view, which keeps its size; the
// scroll bars then bring the anchored point back under the anchor.
void PreviewView::applyZoom(double zoom, QPoint anchor)
{
    if (zoom == m_picture->zoom())
        return;
    const QPointF at = QPointF(anchor) + QPointF(0.5, 0.5); // the middle of the pixel there
    const QPointF picturePoint = m_picture->picturePointAt(m_picture->mapFrom(viewport(), at));
    m_picture->setZoom(zoom);
    fitCanvasToPicture();
    const QPointF scrolled = m_picture->mapTo(widget(), m_picture->posOfPicturePoint(picturePoint)) - at;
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
    // A notch turned only in part, or a pinch not yet grown by a step,
    // changes nothing yet.
    if (steps != 0)
        zoomAbout(stepped(m_picture->zoom(), steps), watched->mapTo(viewport(), pos).toPoint());
    return true;
}

// The view's own background is where no control lies on the canvas or the
// viewport around it. A press or release that a control left unhandled
// reaches the background too, at a place over that control, so it is no
// background click. The scroll bars are filtered here too (the scroll area
// watches them), and they are controls, not background.
bool PreviewView::takeBackgroundClick(QWidget *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((watched != canvas() && watched != viewport())
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease))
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

bool PreviewView::isAtTestPoint() const
{
    return m_beforeTestPoint && currentPlace() == m_atTestPoint;
}

void PreviewView::toggleTestPoint(QPoint testPoint, std::optional<QPoint> ground)
{
    if (!m_picture)
        return;
    if (isAtTestPoint()) {
        const ViewPlace before = *std::exchange(m_beforeTestPoint, std::nullopt);
        m_mark->hide();
        m_fitted = before.fitted;
        m_picture->setZoom(before.fitted ? fittedZoom() : before.zoom);
        m_picture->setShownPlace({});
        fitCanvasToPicture();
        settleScrollBars();
        scrollTo(before.scroll);
        m_indicator->showZoom(m_picture->zoom());
        return;
    }
    const ViewPlace before = currentPlace();
    m_beforeTestPoint.reset();
    const QPointF point = QPointF(testPoint) + QPointF(0.5, 0.5); // the middle of the pixel
    const std::optional<QPointF> toGround =
        ground ? std::optional<QPointF>(QPointF(*ground - testPoint)) : std::nullopt;
    const double zoom = PreviewZoom::forTestPoint(toGround, viewport()->size(), devicePixelRatioF());
    m_fitted = false;
    m_picture->setZoom(zoom);
    fitCanvasToPicture();
    settleScrollBars();
    const QPointF middle = onScrolled(point) - QRectF(viewport()->rect()).center();
    scrollTo(QPoint(qRound(middle.x()), qRound(middle.y())));
    m_beforeTestPoint = before;
    m_atTestPoint = currentPlace();
    m_picture->setShownPlace(TestPointNamed);
    m_mark->mark(point);
    m_indicator->showZoom(zoom, TestPointShown);
}

void PreviewView::startAtTestPoint(std::optional<QPoint> testPoint)
{
    m_firstPlace.reset();
    if (!testPoint)
        return;
    m_firstPlace = QPointF(*testPoint) + QPointF(0.5, 0.5);
    takeFirstPlace();
}

// The scroll bars settle in steps as the view is laid out for a showing;
// the first place is taken again at each, until the view is first drawn.
void PreviewView::takeFirstPlace()
{
    if (!m_firstPlace || !m_picture)
        return;
    const QPointF at = onScrolled(*m_firstPlace);
    const QSize view = viewport()->size();
    scrollTo(QPoint(firstScroll(at.x(), view.width(), horizontalScrollBar()->maximum()),
                    firstScroll(at.y(), view.height(), verticalScrollBar()->maximum())));
}

bool PreviewView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Paint)
        m_firstPlace.reset();
    return QScrollArea::viewportEvent(event);
}

// Moved away from the test point, the picture no longer says it is there.
void PreviewView::noteTestPointLeft()
{
    if (m_beforeTestPoint && m_picture && currentPlace() != m_atTestPoint)
        m_picture->setShownPlace({});
}

PreviewView::ViewPlace PreviewView::currentPlace() const
{
    return {m_picture ? m_picture->zoom() : PreviewZoom::Natural, m_fitted,
            QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value())};
}

// Where a point of the picture lies on what the view scrolls: the canvas in
// a window, the stage while presenting.
QPointF PreviewView::onScrolled(QPointF picturePoint) const
{
    return QPointF(m_picture->mapTo(widget(), QPoint())) + m_picture->posOfPicturePoint(picturePoint);
}

// A new zoom shows or hides the scroll bars only once queued calls have run,
// and the view's size changes with them; a place is taken in the view they
// leave.
void PreviewView::settleScrollBars()
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PreviewView::scrollTo(QPoint scroll)
{
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
}
