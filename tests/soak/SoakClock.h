// SPDX-License-Identifier: MIT
#pragma once

// The soak's own clock, and an event dispatcher that runs every Qt timer on
// it: the list's auto-scroll while a button is held, a scroll bar's repeat,
// the hint's wake-up, Qt's tool tip and menu delays. They fire when the
// user's time reaches them, never the machine's, so a seed's run does not
// depend on how fast or how busy the machine is. Installed before the
// application exists, in place of the platform's dispatcher.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <vector>

QT_BEGIN_NAMESPACE
// Window-system events (activation, exposure, geometry) wait in a queue that
// the platform's dispatcher empties; this dispatcher empties it itself. Qt
// exports the call but ships its header only with its private ones.
class QWindowSystemInterface
{
public:
    static bool sendWindowSystemEvents(QEventLoop::ProcessEventsFlags flags);
};
QT_END_NAMESPACE

class SoakClock final : public QAbstractEventDispatcher
{
public:
    // Milliseconds of the user's time since the start.
    qint64 now() const { return m_now; }
    void advance(qint64 ms) { m_now += ms; }

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override
    {
        const int exits = m_exits;
        emit awake();
        QCoreApplication::sendPostedEvents();
        const bool sockets = !(flags & QEventLoop::ExcludeSocketNotifiers) && activateSocketNotifiers();
        const Fired fired = flags & QEventLoop::X11ExcludeTimers ? Fired::None : activateTimers();
        const bool windowEvents = QWindowSystemInterface::sendWindowSystemEvents(flags);
        // A loop of Qt's own (a menu's) that waits for a timer while nothing
        // else happens: the user waits with it until that timer is due.
        if ((flags & QEventLoop::WaitForMoreEvents) && !sockets && fired != Fired::Timed && !windowEvents
            && m_exits == exits)
            waitForNextTimer();
        return sockets || fired != Fired::None || windowEvents;
    }

    void registerSocketNotifier(QSocketNotifier *notifier) override { m_notifiers.push_back(notifier); }
    void unregisterSocketNotifier(QSocketNotifier *notifier) override
    {
        m_notifiers.erase(std::remove(m_notifiers.begin(), m_notifiers.end(), notifier), m_notifiers.end());
    }

    using QAbstractEventDispatcher::registerTimer;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType type, QObject *object) override
    {
        m_timers[timerId] = Timer{interval, type, object, m_now + interval, m_order++};
    }

    bool unregisterTimer(int timerId) override { return m_timers.erase(timerId) > 0; }

    bool unregisterTimers(QObject *object) override
    {
        const auto byObject = [object](const auto &entry) { return entry.second.object == object; };
        return std::erase_if(m_timers, byObject) > 0;
    }

    QList<TimerInfo> registeredTimers(QObject *object) const override
    {
        QList<TimerInfo> timers;
        for (const auto &[id, timer] : m_timers) {
            if (timer.object == object)
                timers.append(TimerInfo(id, int(timer.interval), timer.type));
        }
        return timers;
    }

    int remainingTime(int timerId) override
    {
        const auto found = m_timers.find(timerId);
        return found == m_timers.end() ? -1 : int(std::max<qint64>(0, found->second.due - m_now));
    }

    // Nothing ever sleeps, so there is nothing to wake.
    void wakeUp() override {}
    void interrupt() override { ++m_exits; }

private:
    struct Timer
    {
        qint64 interval;
        Qt::TimerType type;
        QObject *object;
        qint64 due;
        quint64 order; // among timers due at the same time, the first started fires first
    };

    enum class Fired { None, ZeroOnly, Timed };

    // Like Qt's own: each timer due now fires once, in the order they fall
    // due; one started or restarted meanwhile waits for the next pass.
    // Zero-interval timers ("when idle") fire on every pass.
    Fired activateTimers()
    {
        struct Due { int id; qint64 due; quint64 order; };
        std::vector<Due> due;
        for (const auto &[id, timer] : m_timers) {
            if (timer.due <= m_now)
                due.push_back({id, timer.due, timer.order});
        }
        std::sort(due.begin(), due.end(), [](const Due &a, const Due &b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        Fired fired = due.empty() ? Fired::None : Fired::ZeroOnly;
        for (const Due &d : due) {
            const auto found = m_timers.find(d.id);
            if (found == m_timers.end() || found->second.order != d.order)
                continue; // stopped, or restarted, by an earlier one
            Timer &timer = found->second;
            if (timer.interval > 0)
                fired = Fired::Timed;
            timer.due += timer.interval;
            if (timer.due < m_now)
                timer.due = m_now + timer.interval;
            timer.order = m_order++;
            QObject *object = timer.object;
            QTimerEvent event(d.id);
            QCoreApplication::sendEvent(object, &event);
        }
        return fired;
    }

    void waitForNextTimer()
    {
        qint64 next = -1;
        for (const auto &[id, timer] : m_timers) {
            if (timer.due > m_now && (next < 0 || timer.due < next))
                next = timer.due;
        }
        if (next < 0)
            return;
        emit aboutToBlock();
        m_now = next;
    }

    bool activateSocketNotifiers()
    {
        if (m_notifiers.empty())
            return false;
        std::vector<pollfd> fds;
        const std::vector<QSocketNotifier *> notifiers = m_notifiers;
        for (const QSocketNotifier *notifier : notifiers) {
            const short events = notifier->type() == QSocketNotifier::Read    ? POLLIN
                                 : notifier->type() == QSocketNotifier::Write ? POLLOUT
                                                                              : POLLPRI;
            fds.push_back({int(notifier->socket()), events, 0});
        }
        if (::poll(fds.data(), nfds_t(fds.size()), 0) <= 0)
            return false;
        bool worked = false;
        for (size_t i = 0; i < notifiers.size(); ++i) {
            if (!fds[i].revents
                || std::find(m_notifiers.begin(), m_notifiers.end(), notifiers[i]) == m_notifiers.end())
                continue; // not ready, or gone meanwhile
            QEvent event(QEvent::SockAct);
            QCoreApplication::sendEvent(notifiers[i], &event);
            worked = true;
        }
        return worked;
    }

    qint64 m_now = 0;
    quint64 m_order = 0;
    std::map<int, Timer> m_timers;
    std::vector<QSocketNotifier *> m_notifiers;
    std::atomic<int> m_exits = 0; // loops told to stop, from any thread
};
