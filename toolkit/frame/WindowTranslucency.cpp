// SPDX-License-Identifier: MIT
#include "toolkit/frame/WindowTranslucency.h"

#include "toolkit/frame/WindowFrame.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

// Over everything else in the window: keeps only `alpha` of what is drawn
// beneath it in the window's buffer. Clicks go through it.
class TranslucentLayer : public QWidget
{
public:
    explicit TranslucentLayer(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void setAlpha(int alpha)
    {
        m_alpha = alpha;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(event->rect(), QColor(0, 0, 0, m_alpha));
    }

private:
    int m_alpha = WindowTranslucency::Opaque;
};

WindowTranslucency::WindowTranslucency(QWidget *window, int alpha)
    : QObject(window), m_window(window), m_alpha(qBound(0, alpha, Opaque))
{
    window->installEventFilter(this);
    // The buffer gets an alpha channel only if asked before the native window exists.
    if (!WindowFrame::windowOpacityWorks() && !window->testAttribute(Qt::WA_WState_Created)) {
        m_drawsItself = true;
        window->setAttribute(Qt::WA_TranslucentBackground);
    }
    if (window->isVisible())
        apply();
}

// The window system fades the whole window; where it does not, the window
// is drawn opaque into its own buffer and then faded there by a layer above
// all its controls, so the compositor blends the buffer as it is.
void WindowTranslucency::apply()
{
    if (!m_drawsItself) {
        m_window->setWindowOpacity(m_alpha / double(Opaque));
        return;
    }
    if (!m_fade) {
        m_fade = new TranslucentLayer(m_window);
        m_fade->setObjectName(QStringLiteral("translucentLayer"));
    }
    m_fade->setAlpha(m_alpha);
    m_fade->setGeometry(m_window->rect());
    m_fade->raise();
    m_fade->show();
}

void WindowTranslucency::paintOpaqueBackground()
{
    QPainter painter(m_window);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(m_window->rect(), m_window->palette().color(m_window->backgroundRole()));
}

bool WindowTranslucency::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        apply();
        break;
    case QEvent::Paint:
        if (m_drawsItself)
            paintOpaqueBackground();
        break;
    case QEvent::Resize:
        if (m_fade)
            m_fade->setGeometry(m_window->rect());
        break;
    default:
        break;
    }
    return false;
}
