// SPDX-License-Identifier: MIT
#pragma once

// Qt times two things the soak reaches with the machine's clock, not with a
// timer; the soak makes it decide them by the user's clock:
// - the selector's list ignores a release that comes sooner than the
//   double-click interval after it opened;
// - Qt's own search in the selector (a letter with Ctrl, which the program's
//   typed search leaves to Qt) adds the letter to the previous one when it
//   comes within the keyboard interval, else starts afresh.
#include "soak/SoakClock.h"

#include "toolkit/selector/TbsSkinComboBox.h"
#include "ui/Unit1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QThread>

#include <limits>
#include <optional>

class SoakQtTimings : public QObject
{
public:
    explicit SoakQtTimings(const SoakClock &clock)
        : m_clock(clock), m_doubleClickInterval(QApplication::doubleClickInterval()),
          m_keyboardInterval(QApplication::keyboardInputInterval()), m_selector(Form1->model1),
          m_list(Form1->model1->view()->parentWidget())
    {
        m_selector->installEventFilter(this);
        m_list->installEventFilter(this);
    }

    // Sends a mouse release the way the user's time since the list opened says.
    template <typename Send>
    void release(Send &&send)
    {
        const bool soon = m_clock.now() - m_listOpenedAt < m_doubleClickInterval;
        if (m_list->isVisible())
            QApplication::setDoubleClickInterval(soon ? std::numeric_limits<int>::max() : 0);
        send();
        QApplication::setDoubleClickInterval(m_doubleClickInterval);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_selector && event->type() == QEvent::KeyPress)
            keyForSelector(static_cast<QKeyEvent *>(event));
        else if (watched == m_list && event->type() == QEvent::Show)
            m_listOpenedAt = m_clock.now();
        return false;
    }

private:
    void keyForSelector(const QKeyEvent *key)
    {
        const Qt::KeyboardModifiers mods = key->modifiers();
        const bool toQtSearch = key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z
                                && (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
        if (!toQtSearch)
            return;
        // The setting stays until the next such key: only Qt's list search reads it.
        const qint64 now = m_clock.now();
        const bool joins = m_lastSearchAt && now - *m_lastSearchAt <= m_keyboardInterval;
        m_lastSearchAt = now;
        if (joins) {
            QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
        } else {
            // Qt starts afresh only when more than the interval has passed, and
            // the interval cannot go below 0 ms.
            QApplication::setKeyboardInputInterval(0);
            QThread::msleep(1);
        }
    }

    const SoakClock &m_clock;
    const int m_doubleClickInterval;
    const int m_keyboardInterval;
    QWidget *const m_selector;
    QWidget *const m_list; // the window the selector's list opens in
    qint64 m_listOpenedAt = 0;
    std::optional<qint64> m_lastSearchAt;
};
