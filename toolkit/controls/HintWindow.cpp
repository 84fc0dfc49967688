// SPDX-License-Identifier: MIT
#include "toolkit/controls/HintWindow.h"

#include "toolkit/base/AccessibleFactory.h"
#include "toolkit/base/DesignFonts.h"
#include "toolkit/base/InstalledFamily.h"
#include "toolkit/look/TbsSkinData.h"

#include <QFontMetrics>
#include <QPainter>

HintWindow::HintWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    // Screen readers should hear a hint as a tool tip, not as an anonymous
    // window.
    setAccessibleRole(this, QAccessible::ToolTip);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void HintWindow::setSkinData(TbsSkinData *skinData)
{
    m_skinData = skinData;
    // With no text yet there is nothing to size, and measuring would set up
    // the hint's font at start-up for a window that may never show.
    if (!m_text.isEmpty())
        resize(sizeHint());
    update();
}

void HintWindow::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    resize(sizeHint());
    update();
}

QFont HintWindow::hintFont() const
{
    return QFont(installedFamily(DesignFonts::DialogFamily), DesignFonts::DialogPoints);
}

QSize HintWindow::sizeHint() const
{
    const QFontMetrics metrics(hintFont());
    const QSize textSize = metrics.size(0, m_text);
    const QMargins margins = look().hintMargins();
    return textSize.grownBy(margins);
}

void HintWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawHint(painter);
}

const SkinLook &HintWindow::look() const
{
    return TbsSkinData::lookOf(m_skinData);
}

void HintWindow::drawHint(QPainter &painter) const
{
    const SkinLook &hintLook = look();
    painter.setPen(hintLook.hintTextColor());
    hintLook.drawHint(painter, rect(), m_text, hintFont());
}
