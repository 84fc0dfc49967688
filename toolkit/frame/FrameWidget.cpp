// SPDX-License-Identifier: MIT
#include "toolkit/frame/FrameWidget.h"

#include "toolkit/base/AccessibleFactory.h"
#include "toolkit/base/DesignFonts.h"
#include "toolkit/base/InstalledFamily.h"
#include "toolkit/base/Fonts.h"
#include "toolkit/frame/FrameWidgetAccessible.h"
#include "toolkit/look/TbsSkinData.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <climits>
#include <utility>

namespace {

// Paints a window's frame and turns mouse input on it into button clicks, moves, resizes and menu
// requests. Painting and hit-testing build a FrameLayout from the current look and size, so they
// agree on where things are. A press chooses a Drag state, and the move and release handlers act
// on it until the release sets it back to None. Moves and resizes are offered to the WindowSystem
// first; if it declines, they are done by hand from the geometry noted at the press. Clicks go out
// as signals, so what a button does is decided by whoever listens.
Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top-left and bottom-right lie on the diagonal that falls from left to right; the other
        // two corners need the rising one.
        const bool falling = edges == (Qt::TopEdge | Qt::LeftEdge)
                             || edges == (Qt::BottomEdge | Qt::RightEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal)
        return Qt::SizeHorCursor;
    if (vertical)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

} // namespace

bool FrameWidget::WindowSystem::startMove(QWindow *window)
{
    // A null window counts as a refusal, so the caller goes on to move the window by hand.
    return window && window->startSystemMove();
}

bool FrameWidget::WindowSystem::startResize(QWindow *window, Qt::Edges edges)
{
    return window && window->startSystemResize(edges);
}

std::shared_ptr<FrameWidget::WindowSystem> FrameWidget::platformWindowSystem()
{
    static const auto platform = std::make_shared<WindowSystem>();
    return platform;
}

FrameWidget::FrameWidget(QWidget *form, SkinLook::CaptionButton sizeButton)
    : QWidget(form), m_sizeButton(sizeButton)
{
    setObjectName(QStringLiteral("frame"));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // resize cursors and hot buttons follow the pointer
    installAccessibleFor<FrameWidget, FrameWidgetAccessible>();
}

void FrameWidget::setWindowSystem(std::shared_ptr<WindowSystem> windowSystem)
{
    // Null selects the shared platform object, so startMove and startResize can use the pointer
    // without a check.
    m_windowSystem = windowSystem ? std::move(windowSystem) : platformWindowSystem();
}

void FrameWidget::setSkinData(TbsSkinData *skinData)
{
    m_skinData = skinData;
    update();
}

const SkinLook &FrameWidget::look() const
{
    return TbsSkinData::lookOf(m_skinData);
}

FrameLayout FrameWidget::frameLayout() const
{
    return FrameLayout(look(), size(), m_sizeButton);
}

void FrameWidget::setResizable(bool resizable)
{
    m_resizable = resizable;
    // Otherwise a resize cursor set by an earlier hover would stay until the pointer moves again.
    if (!resizable)
        unsetCursor();
}

void FrameWidget::setRolledUp(bool rolledUp)
{
    if (m_rolledUp == rolledUp)
        return;
    // Stored before the announcement, because the button's accessible name depends on the new
    // state.
    m_rolledUp = rolledUp;
    FrameWidgetAccessible::buttonRenamed(this, Button::RollUp);
}

void FrameWidget::followWindowState()
{
    // Only the maximise button is named after the window's state, so a roll-up frame has nothing
    // to announce.
    if (m_sizeButton == Button::Maximize)
        FrameWidgetAccessible::buttonRenamed(this, Button::Maximize);
}

void FrameWidget::clickButton(SkinLook::CaptionButton button)
{
    emit buttonClicked(button);
}

QFont FrameWidget::captionFont() const
{
    // Not value_or: that would size the fallback font even when the look has one.
    const std::optional<QFont> fromLook = look().captionFont();
    return fromLook ? *fromLook : fallbackCaptionFont();
}

QFont FrameWidget::fallbackCaptionFont()
{
    static const QFont font = [] {
        QFont caption(installedFamily(DesignFonts::LineFamily));
        caption.setBold(true);
        // The pixel size whose line height comes closest to the design's.
        caption.setPixelSize(pixelSizeForLineHeight(caption, DesignFonts::LinePixels,
                                                    DesignFonts::LinePixels / 2,
                                                    DesignFonts::LinePixels, LineHeightFit::Closest));
        return caption;
    }();
    return font;
}

void FrameWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The frame comes first, since the title and buttons are painted over it.
    drawFrame(painter);
    drawTitle(painter);
    drawCaptionButtons(painter);
}

void FrameWidget::drawFrame(QPainter &painter) const
{
    // A look with a caption font draws the caption itself, in its own colours.
    const QString caption = look().captionFont() ? window()->windowTitle() : QString();
    look().drawFrame(painter, rect(), frameState(), caption, captionFont());
}

// Without a caption font from the look: the classic fallback, button text
// while active and button shadow while not.
void FrameWidget::drawTitle(QPainter &painter) const
{
    if (look().captionFont())
        return;
    const QRect titleRect = frameLayout().titleRect();
    const QFont font = captionFont();
    const QString title = QFontMetrics(font).elidedText(window()->windowTitle(), Qt::ElideRight,
                                                        titleRect.width());
    painter.setFont(font);
    painter.setPen(palette().color(window()->isActiveWindow() ? QPalette::ButtonText
                                                              : QPalette::Dark));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);
}

void FrameWidget::drawCaptionButtons(QPainter &painter) const
{
    const FrameLayout layout = frameLayout();
    for (Button button : layout.buttons())
        look().drawCaptionButton(painter, layout.buttonRect(button), button, buttonState(button));
}

SkinLook::State FrameWidget::frameState() const
{
    return window()->isActiveWindow() ? SkinLook::Active : SkinLook::Normal;
}

SkinLook::State FrameWidget::buttonState(Button button) const
{
    SkinLook::State state = frameState();
    // A held button looks pressed only while the pointer is over it. Until it is let go, no other
    // button turns hot.
    if (m_pressedButton == button) {
        if (m_pressedButtonUnderPointer)
            state |= SkinLook::Pressed | SkinLook::Hot;
    } else if (!m_pressedButton && m_hotButton == button) {
        state |= SkinLook::Hot;
    }
    return state;
}

void FrameWidget::mousePressEvent(QMouseEvent *event)
{
    // Another mouse button pressed during a drag must not overwrite the drag's state or its
    // starting point.
    if (m_drag != Drag::None)
        return;
    const QPoint pos = event->position().toPoint();
    const FrameLayout layout = frameLayout();
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressGeometry = window()->geometry();
    // Both positions are kept because pos() includes a window manager's frame and geometry() does
    // not: move() takes the first, setGeometry() the second.
    m_pressWindowPos = window()->pos();

    if (event->button() != Qt::LeftButton) {
        m_drag = Drag::Ignored;
        return;
    }
    // The order settles overlaps: a button wins over a resize zone, and a resize zone over the
    // caption. If the window is not resizable, a press on the caption's top strip falls through to
    // the caption and can move the window.
    if (const auto button = layout.buttonAt(pos)) {
        m_drag = Drag::Button;
        m_pressedButton = button;
        m_pressedButtonUnderPointer = true;
        update();
    } else if (const Qt::Edges edges = layout.resizeEdgesAt(pos); edges && m_resizable) {
        startResize(edges);
    } else if (layout.captionRect().contains(pos)) {
        m_drag = Drag::PendingMove;
    } else {
        m_drag = Drag::Ignored;
    }
}

void FrameWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint globalPos = event->globalPosition().toPoint();
    switch (m_drag) {
    case Drag::None:
        hover(pos);
        break;
    case Drag::Button: {
        // Off the buttons buttonAt gives an empty optional, which never equals the pressed one.
        // Sliding off releases the look of the button and sliding back presses it again.
        const bool under = frameLayout().buttonAt(pos) == m_pressedButton;
        if (under != m_pressedButtonUnderPointer) {
            m_pressedButtonUnderPointer = under;
            update();
        }
        break;
    }
    case Drag::PendingMove:
        // Not on the press: the window manager would grab the pointer and
        // the second click of a double-click would never arrive.
        if ((globalPos - m_pressGlobal).manhattanLength() < QApplication::startDragDistance())
            break;
        startMove(globalPos);
        break;
    case Drag::Move:
        moveWindow(globalPos);
        break;
    case Drag::Resize:
        resizeWindow(globalPos);
        break;
    case Drag::Ignored:
        break;
    }
}

void FrameWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Cleared before any signal goes out, so a slot that opens a menu or closes the window does
    // not run with a drag still set.
    const Drag drag = std::exchange(m_drag, Drag::None);
    if (drag == Drag::Button) {
        const std::optional<Button> pressed = std::exchange(m_pressedButton, std::nullopt);
        update();
        // Letting go anywhere but on the button that was pressed cancels the click.
        if (event->button() == Qt::LeftButton && frameLayout().buttonAt(pos) == pressed)
            clickButton(*pressed);
    } else if (event->button() == Qt::RightButton && frameLayout().captionRect().contains(pos)
               && !frameLayout().buttonAt(pos)) {
        emit systemMenuRequested(event->globalPosition().toPoint());
    }
    // Hovering was suspended during the drag, so the hot button and the cursor are brought up to
    // date for where the pointer is now.
    hover(pos);
}

void FrameWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && frameLayout().isOnCaption(pos)) {
        // The release that follows must not start anything.
        m_drag = Drag::Ignored;
        emit captionDoubleClicked();
        return;
    }
    // Qt sends a double-click in place of the second press, so elsewhere it is handled as a press;
    // otherwise rapid clicks on a button would lose every other one.
    mousePressEvent(event);
}

void FrameWidget::leaveEvent(QEvent *)
{
    // During a drag the hot button is left alone, as the release calls hover and sets it afresh.
    if (m_drag == Drag::None)
        setHotButton(std::nullopt);
}

void FrameWidget::hover(QPoint pos)
{
    const FrameLayout layout = frameLayout();
    const auto button = layout.buttonAt(pos);
    setHotButton(button);
    // A button suppresses the resize cursor, matching the order in which mousePressEvent tests
    // them.
    const Qt::Edges edges = button || !m_resizable ? Qt::Edges() : layout.resizeEdgesAt(pos);
    if (edges)
        setCursor(cursorFor(edges));
    else
        unsetCursor();
}

void FrameWidget::setHotButton(std::optional<Button> button)
{
    if (button == m_hotButton)
        return;
    m_hotButton = button;
    update();
}

// Once the window system has the drag it also has the pointer: the release
// may never come here, so the frame lets go of the drag at once.
void FrameWidget::startMove(QPoint globalPos)
{
    if (m_windowSystem->startMove(window()->windowHandle())) {
        m_drag = Drag::None;
        return;
    }
    m_drag = Drag::Move;
    // Catches up at once with the distance the pointer covered before the drag threshold was
    // reached.
    moveWindow(globalPos);
}

void FrameWidget::startResize(Qt::Edges edges)
{
    if (m_windowSystem->startResize(window()->windowHandle(), edges)) {
        m_drag = Drag::None;
        return;
    }
    m_drag = Drag::Resize;
    m_pressEdges = edges;
}

void FrameWidget::moveWindow(QPoint globalPos)
{
    // Measured from the press and not from the last step, so errors cannot add up. Pressed at
    // (100, 50) and now at (130, 60), the pointer puts the window (30, 10) from where it started.
    window()->move(m_pressWindowPos + (globalPos - m_pressGlobal));
}

void FrameWidget::resizeWindow(QPoint globalPos)
{
    const QPoint delta = globalPos - m_pressGlobal;
    // The larger value wins in each direction, so neither the frame's own minimum nor the window's
    // is undercut.
    const QSize minimum = frameLayout().minimumSize().expandedTo(window()->minimumSize());
    const QSize maximum = window()->maximumSize();
    QRect geometry = m_pressGeometry;
    if (m_pressEdges & (Qt::LeftEdge | Qt::RightEdge)) {
        // Pulling the left edge outwards gives a negative delta, so the sign is turned: -20 makes
        // the window 20 wider.
        const int grow = m_pressEdges & Qt::LeftEdge ? -delta.x() : delta.x();
        // Limited before the edge is placed, so at the minimum a left-edge drag stops instead of
        // pushing the whole window to the right.
        const int width = qBound(minimum.width(), m_pressGeometry.width() + grow, maximum.width());
        // The opposite edge must stay put, and QRect::right() is left + width - 1. A window at x =
        // 100, 300 wide, has right() = 399; growing it to 320 puts the left edge at 399 + 1 - 320
        // = 80.
        if (m_pressEdges & Qt::LeftEdge)
            geometry.setLeft(m_pressGeometry.right() + 1 - width);
        else
            geometry.setWidth(width);
    }
    // Tested separately from the sides, so a corner drag changes both width and height.
    if (m_pressEdges & (Qt::TopEdge | Qt::BottomEdge)) {
        const int grow = m_pressEdges & Qt::TopEdge ? -delta.y() : delta.y();
        const int height = qBound(minimum.height(), m_pressGeometry.height() + grow,
                                  maximum.height());
        if (m_pressEdges & Qt::TopEdge)
            geometry.setTop(m_pressGeometry.bottom() + 1 - height);
        else
            geometry.setHeight(height);
    }
    window()->setGeometry(geometry);
}
