// SPDX-License-Identifier: MIT
#include "toolkit/controls/TbsSkinHint.h"

#include "toolkit/controls/HintWindow.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

const char *const ShowHintProperty = "showHint";

bool isPress(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

TbsSkinHint::TbsSkinHint(QObject *parent)
    : QObject(parent), m_clock(monotonicMilliseconds), m_wakeTimer(new QTimer(this)),
      m_window(std::make_unique<HintWindow>())
{
    m_wakeTimer->setSingleShot(true);
    connect(m_wakeTimer, &QTimer::timeout, this, &TbsSkinHint::poll);
}

TbsSkinHint::~TbsSkinHint()
{
    setActive(false);
}

void TbsSkinHint::setSkinData(TbsSkinData *skinData)
{
    m_window->setSkinData(skinData);
}

void TbsSkinHint::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
        reset();
    }
}

void TbsSkinHint::setShowHint(QWidget *widget, bool on)
{
    widget->setProperty(ShowHintProperty, on);
}

bool TbsSkinHint::showHint(const QWidget *widget)
{
    return widget->property(ShowHintProperty).toBool();
}

void TbsSkinHint::setCursorHeight(int height)
{
    m_cursorHeight = height;
}

void TbsSkinHint::setClock(MonotonicClock clock)
{
    m_clock = clock ? std::move(clock) : MonotonicClock(monotonicMilliseconds);
}

bool TbsSkinHint::isHintVisible() const
{
    return m_window->isVisible();
}

QString TbsSkinHint::hintText() const
{
    return isHintVisible() ? m_window->text() : QString();
}

QWidget *TbsSkinHint::hintWindow() const
{
    return m_window.get();
}

void TbsSkinHint::poll()
{
    if (!m_active)
        return;
    const qint64 now = m_clock();
    if (m_phase != Phase::Idle && !(m_control && m_control->isVisible()))
        reset(); // the control went away under the pointer
    if (m_phase == Phase::Waiting && now >= m_showAt) {
        showNow(now);
    } else if (m_phase == Phase::Showing && now >= m_hideAt) {
        hideWindow();
        m_phase = Phase::Spent;
    }
    scheduleWake(now);
}

bool TbsSkinHint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window.get())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip)
        return true; // our hint stands in for Qt's own tool tip
    if (type == QEvent::MouseMove)
        pointerMoved(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    else if (isPress(type))
        pressed();
    else if (type == QEvent::Leave && watched->isWidgetType()
             && static_cast<QWidget *>(watched)->isWindow() && !widgetUnder(QCursor::pos()))
        pointerLeftApplication();
    return false;
}

void TbsSkinHint::pointerMoved(const QPoint &globalPos)
{
    const qint64 now = m_clock();
    const bool moved = globalPos != m_pointer;
    m_pointer = globalPos;
    QWidget *control = hintedControl(widgetUnder(globalPos));
    if (control != m_control) {
        // Passing on from a showing hint (or while still counting down after
        // one) keeps the short delay; a gap without any hinted control ends it.
        m_quickPass = m_phase == Phase::Showing || (m_quickPass && m_phase == Phase::Waiting);
        hideWindow();
        m_control = control;
        if (control)
            startWaiting(now);
        else
            reset();
    } else if (moved && (m_phase == Phase::Waiting || m_phase == Phase::Silent)) {
        startWaiting(now); // the wait counts from when the pointer comes to rest
    }
    scheduleWake(now);
}

void TbsSkinHint::pressed()
{
    const qint64 now = m_clock();
    hideWindow();
    m_quickPass = false;
    if (m_control)
        startWaiting(now);
    scheduleWake(now);
}

void TbsSkinHint::pointerLeftApplication()
{
    reset();
}

void TbsSkinHint::startWaiting(qint64 now)
{
    m_phase = Phase::Waiting;
    m_showAt = now + (m_quickPass ? PassDelayMs : ShowDelayMs);
}

void TbsSkinHint::showNow(qint64 now)
{
    // A window may have come up under a still pointer (a click that opens
    // one): the hint belongs to whatever is under the pointer now.
    if (QWidget *under = hintedControl(widgetUnder(m_pointer)); under != m_control) {
        m_control = under;
        if (under)
            startWaiting(now);
        else
            reset();
        return;
    }
    // Read now, not when the pointer arrived: the control's own mouse-move
    // handler may have just changed its hint.
    const QString text = hintTextOf(m_control);
    if (text.isEmpty()) {
        m_phase = Phase::Silent;
        return;
    }
    m_window->setText(text);
    m_window->move(placement(m_window->size()));
    m_window->show();
    m_phase = Phase::Showing;
    m_hideAt = now + HideDelayMs;
}

void TbsSkinHint::hideWindow()
{
    m_window->hide();
}

void TbsSkinHint::reset()
{
    hideWindow();
    m_wakeTimer->stop();
    m_control = nullptr;
    m_phase = Phase::Idle;
    m_quickPass = false;
}

void TbsSkinHint::scheduleWake(qint64 now)
{
    qint64 due = -1;
    if (m_phase == Phase::Waiting)
        due = m_showAt;
    else if (m_phase == Phase::Showing)
        due = m_hideAt;
    if (due < 0) {
        m_wakeTimer->stop();
        return;
    }
    m_wakeTimer->start(static_cast<int>(qMax<qint64>(0, due - now)));
}

QWidget *TbsSkinHint::widgetUnder(const QPoint &globalPos) const
{
    if (!m_window->isVisible() || !m_window->geometry().contains(globalPos))
        return QApplication::widgetAt(globalPos);
    // The hint itself may lie over the pointer after flipping up; look past
    // it, through the windows from the likely topmost down.
    for (QWidget *window : windowsTopmostFirst()) {
        if (window == m_window.get() || !window->isVisible()
            || !window->geometry().contains(globalPos))
            continue;
        QWidget *child = window->childAt(window->mapFromGlobal(globalPos));
        return child ? child : window;
    }
    return nullptr;
}

// Qt does not tell the stacking order. An open popup is on top, then the
// active window; the rest are taken newest first, as secondary windows and
// menus come up over the windows they belong to. (QApplication's own list
// of top-level widgets has no fixed order at all.)
QWidgetList TbsSkinHint::windowsTopmostFirst()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    const QWindowList created = QGuiApplication::topLevelWindows();
    const auto rank = [&created](QWidget *window) {
        if (window == QApplication::activePopupWidget())
            return std::numeric_limits<qsizetype>::max();
        if (window == QApplication::activeWindow())
            return std::numeric_limits<qsizetype>::max() - 1;
        return window->windowHandle() ? created.indexOf(window->windowHandle()) : qsizetype(-1);
    };
    std::stable_sort(windows.begin(), windows.end(),
                     [&rank](QWidget *a, QWidget *b) { return rank(a) > rank(b); });
    return windows;
}

QPoint TbsSkinHint::placement(const QSize &size) const
{
    QPoint topLeft(m_pointer.x(), m_pointer.y() + m_cursorHeight);
    const QScreen *screen = QGuiApplication::screenAt(m_pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return topLeft;
    const QRect bounds = screen->geometry();
    if (topLeft.x() + size.width() > bounds.x() + bounds.width())
        topLeft.rx() -= size.width() + EdgeGap;
    if (topLeft.y() + size.height() > bounds.y() + bounds.height())
        topLeft.ry() -= size.height() + EdgeGap;
    return topLeft;
}

QWidget *TbsSkinHint::hintedControl(QWidget *widget)
{
    while (widget && !showHint(widget))
        widget = widget->parentWidget();
    return widget;
}

QString TbsSkinHint::hintTextOf(const QWidget *control)
{
    for (const QWidget *widget = control; widget; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty())
            return widget->toolTip();
    }
    return {};
}
