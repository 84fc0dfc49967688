// SPDX-License-Identifier: MIT
#include "toolkit/TsLabel.h"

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

// Hides QLabel::setText, which is not virtual: a call through a QLabel pointer changes the text
// without refitting.
void TsLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fitToText();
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
    // A new font changes the text's measure without passing through setText.
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TsLabel::fitToText()
{
    // The height is one line whatever the text, so an empty text asks for width 0 at full line
    // height.
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}
