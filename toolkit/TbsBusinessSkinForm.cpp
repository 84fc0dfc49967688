/*
 * Gives a form a frameless window with a separate client area, or leaves it as it is, and applies
 * a stored opacity when the form is shown.
 */
#include "toolkit/TbsBusinessSkinForm.h"

#include <QEvent>
#include <QWidget>

TbsBusinessSkinForm::TbsBusinessSkinForm(QWidget *form, FrameStyle style)
    : QObject(form), m_form(form), m_style(style)
{
    if (style == FrameStyle::None) {
        // Without a frame the form is its own client area.
        m_client = form;
        return;
    }
    form->setWindowFlag(Qt::FramelessWindowHint);
    m_client = new QWidget(form);
    m_client->setObjectName(QStringLiteral("clientArea"));
    // The offset matches the left and top of SkinLook::frameMargins().
    m_client->setGeometry(3, 22, 449, 320);
}

TbsBusinessSkinForm::~TbsBusinessSkinForm() = default;
void TbsBusinessSkinForm::setSkinData(TbsSkinData *) {}
QWidget *TbsBusinessSkinForm::clientArea() const { return m_client; }
void TbsBusinessSkinForm::setAlphaBlendValue(int value)
{
    // Installing the same filter again does not make it run twice.
    m_form->installEventFilter(this);
    m_alpha = value;
}

bool TbsBusinessSkinForm::eventFilter(QObject *watched, QEvent *event)
{
    // Alpha runs from 0 to 255, so 128 gives about 0.5.
    if (watched == m_form && event->type() == QEvent::Show)
        m_form->setWindowOpacity(m_alpha / 255.0);
    return QObject::eventFilter(watched, event);
}
bool TbsBusinessSkinForm::isRolledUp() const { return false; }
void TbsBusinessSkinForm::rollUp() {}
void TbsBusinessSkinForm::restore() {}
void TbsBusinessSkinForm::toggleRollUp() {}
void TbsBusinessSkinForm::minimize() {}
void TbsBusinessSkinForm::showSystemMenu(const QPoint &) {}
