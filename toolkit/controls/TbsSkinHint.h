// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/base/MonotonicClock.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidgetList>

#include <memory>

class QWidget;
class QTimer;
class TbsSkinData;
class HintWindow;

// Application-wide hints drawn in the look. While active it watches every
// window of the application (an application event filter) and shows the hint
// of the control under the pointer:
// - the hinted control is the one under the pointer, or its nearest container
//   with hints on; the text is its hint (QWidget::toolTip), or else the first
//   non-empty hint among its containers; no text, no hint;
// - it appears 500 ms after the pointer comes to rest, 100 ms when the pointer
//   passes to another hinted control while a hint shows; the text is read at
//   that moment;
// - it hides after 2500 ms and does not come back while the pointer stays on
//   that control (it may after the pointer leaves it, or a key or button press);
// - a key, button or wheel hides a showing hint and starts the wait again;
//   leaving the application's windows hides it;
// - it sits below the pointer, moved down by the cursor's height, and flips
//   left/up at the screen's right/bottom edge; it never takes the focus.
// Qt's own tooltips are suppressed while it is active.
class TbsSkinHint : public QObject
{
    Q_OBJECT
public:
    static constexpr int ShowDelayMs = 500;
    static constexpr int PassDelayMs = 100;
    static constexpr int HideDelayMs = 2500;
    static constexpr int DefaultCursorHeight = 20;
    static constexpr int EdgeGap = 2; // between a flipped hint and the pointer

    explicit TbsSkinHint(QObject *parent = nullptr);
    ~TbsSkinHint() override;

    void setSkinData(TbsSkinData *skinData);
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // Hints on/off for one control (the classic per-control switch).
    static void setShowHint(QWidget *widget, bool on);
    static bool showHint(const QWidget *widget);

    // Qt cannot tell the pointer shape's height; 20 px suits the usual arrow.
    void setCursorHeight(int height);
    // Tests drive time by hand; the timer then only wakes poll().
    void setClock(MonotonicClock clock);
    void poll();

    // What is on screen now (for tests and accessibility).
    bool isHintVisible() const;
    QString hintText() const;
    QWidget *hintWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where the hint stands for the control under the pointer.
    enum class Phase {
        Idle,    // no hinted control under the pointer
        Waiting, // counting down to showing
        Showing,
        Silent,  // nothing to show (no text); a move starts a new wait
        Spent,   // shown and timed out; not again until the pointer leaves
    };

    void pointerMoved(const QPoint &globalPos);
    void pressed();
    void pointerLeftApplication();
    void startWaiting(qint64 now);
    void showNow(qint64 now);
    void hideWindow();
    void reset();
    void scheduleWake(qint64 now);
    QWidget *widgetUnder(const QPoint &globalPos) const;
    static QWidgetList windowsTopmostFirst();
    QPoint placement(const QSize &size) const;

    static QWidget *hintedControl(QWidget *widget);
    static QString hintTextOf(const QWidget *control);

    bool m_active = false;
    MonotonicClock m_clock;
    QTimer *m_wakeTimer = nullptr;
    std::unique_ptr<HintWindow> m_window;
    QPointer<QWidget> m_control;
    Phase m_phase = Phase::Idle;
    bool m_quickPass = false; // the next hint follows one that was showing
    qint64 m_showAt = 0;
    qint64 m_hideAt = 0;
    QPoint m_pointer;
    int m_cursorHeight = DefaultCursorHeight;
};
