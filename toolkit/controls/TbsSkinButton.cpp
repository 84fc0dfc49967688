// SPDX-License-Identifier: MIT
#include "toolkit/controls/TbsSkinButton.h"

#include "toolkit/look/TbsSkinData.h"

#include <QKeyEvent>
#include <QPainter>

// Draws a push button through the current look and takes its height from it. Hover is tracked here
// in m_hot, while press, focus and enabled state come from Qt; painting merges them into one set
// of flags and leaves the drawing to the look. Mouse and Space clicks stay with QAbstractButton,
// and Enter is added here.
TbsSkinButton::TbsSkinButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void TbsSkinButton::setSkinData(TbsSkinData *skinData)
{
    TbsSkinData::attach(m_skinData, skinData, this, &TbsSkinButton::followLookHeight);
}

void TbsSkinButton::setPlace(int left, int top, int width)
{
    setGeometry(left, top, width, TbsSkinData::lookOf(m_skinData).buttonHeight());
}

QSize TbsSkinButton::sizeHint() const
{
    // The 16 pixels are shared by both sides: a text 40 wide asks for 56.
    return QSize(fontMetrics().horizontalAdvance(text()) + 16, TbsSkinData::lookOf(m_skinData).buttonHeight());
}

void TbsSkinButton::followLookHeight()
{
    resize(width(), TbsSkinData::lookOf(m_skinData).buttonHeight());
    update();
}

void TbsSkinButton::paintEvent(QPaintEvent *)
{
    const SkinLook &look = TbsSkinData::lookOf(m_skinData);
    // The flags add up, so a focused button held down under the pointer is drawn with Hot, Pressed
    // and Focused together.
    SkinLook::State state;
    if (m_hot)
        state |= SkinLook::Hot;
    if (isDown())
        state |= SkinLook::Pressed;
    if (hasFocus())
        state |= SkinLook::Focused;
    if (!isEnabled())
        state |= SkinLook::Disabled;
    QPainter painter(this);
    look.drawButton(painter, rect(), state, text(), font());
}

void TbsSkinButton::keyPressEvent(QKeyEvent *event)
{
    // Qt's buttons click on Enter only as a dialog's default button; ours
    // always do while focused, as desktop users expect.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Keypad Enter carries KeypadModifier, which the test masks out; Ctrl+Enter still goes to
        // the base class.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TbsSkinButton::enterEvent(QEnterEvent *event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TbsSkinButton::leaveEvent(QEvent *event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}
