/*
 * Draws its text centred in the widget; setters store their value and schedule a repaint.
 */
#include "toolkit/TVrLabel.h"

#include <QPainter>

TVrLabel::TVrLabel(QWidget *parent) : QWidget(parent) {}

void TVrLabel::setText(const QString &text)
{
    // Setting the same text again costs no repaint.
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TVrLabel::setTexture(const QImage &texture)
{
    m_texture = texture;
    update();
}

void TVrLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

void TVrLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
}
