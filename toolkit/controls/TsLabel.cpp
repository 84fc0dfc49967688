// SPDX-License-Identifier: MIT
#include "toolkit/controls/TsLabel.h"

#include <QEvent>

TsLabel::TsLabel(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // Qt pairs a button-face background with button text; ours is window text.
    setForegroundRole(QPalette::WindowText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setTextFormat(Qt::PlainText);
}

void TsLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fitToTextWhenShown();
}

void TsLabel::setTextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TsLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToTextWhenShown();
}

bool TsLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Show && m_fitPending)
        fitToText();
    return QLabel::event(event);
}

// Measuring sets up the font's engine (about 1 ms for a face not used yet); a
// label in a window that starts hidden waits until it is shown, and is sized
// before it is drawn. (Not on polish: Qt polishes every new widget from the
// event loop, hidden or not.)
void TsLabel::fitToTextWhenShown()
{
    if (isVisible())
        fitToText();
    else
        m_fitPending = true;
}

void TsLabel::fitToText()
{
    m_fitPending = false;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}
