// SPDX-License-Identifier: MIT
#include "toolkit/frame/TbsBusinessSkinForm.h"

#include "toolkit/frame/FrameWidget.h"
#include "toolkit/frame/SystemMenu.h"
#include "toolkit/look/TbsSkinData.h"

#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QWidget>

#include <utility>

// Replaces a window's native frame with a drawn one and carries out what its buttons, caption and
// system menu ask for. Construction makes the window frameless and gives it a frame child and a
// client child; user requests then arrive as signals from the frame and the menu. An event filter
// on the window sees resizes and state changes, whoever caused them, and lays both children out
// again. The rolled-up flag is shared by all these paths and must change before the window is
// resized.
TbsBusinessSkinForm::TbsBusinessSkinForm(QWidget *form, FrameStyle style)
    : QObject(form), m_form(form), m_style(style)
{
    form->installEventFilter(this);
    buildFrame();
}

TbsBusinessSkinForm::~TbsBusinessSkinForm() = default;

void TbsBusinessSkinForm::buildFrame()
{
    // Before the first show: changing flags later re-creates the native window.
    m_form->setWindowFlag(Qt::FramelessWindowHint);

    // Created first, so the client area stacks above it and keeps its events.
    m_frame = new FrameWidget(m_form, m_style == FrameStyle::SkinnedMaximizable ? SkinLook::CaptionButton::Maximize
                                                                                 : SkinLook::CaptionButton::RollUp);
    m_client = new QWidget(m_form);
    m_client->setObjectName(QStringLiteral("clientArea"));
    // The frame paints beneath the client too, so the client fills its own background, in the
    // colour onLookChanged sets.
    m_client->setAutoFillBackground(true);

    m_systemMenu = new SystemMenu(m_form);
    connect(m_systemMenu, &SystemMenu::minimizeRequested, this, &TbsBusinessSkinForm::minimize);
    connect(m_systemMenu, &SystemMenu::restoreRequested, this, &TbsBusinessSkinForm::restore);
    connect(m_systemMenu, &SystemMenu::rollUpRequested, this, &TbsBusinessSkinForm::rollUp);
    connect(m_systemMenu, &SystemMenu::maximizeRequested, this, &TbsBusinessSkinForm::toggleMaximized);
    connect(m_systemMenu, &SystemMenu::closeRequested, m_form, &QWidget::close);

    connect(m_frame, &FrameWidget::buttonClicked, this, &TbsBusinessSkinForm::onCaptionButton);
    connect(m_frame, &FrameWidget::captionDoubleClicked, this, &TbsBusinessSkinForm::onCaptionDoubleClicked);
    connect(m_frame, &FrameWidget::systemMenuRequested, this, &TbsBusinessSkinForm::showSystemMenu);

    // Gives the client its colour, minimum and geometry before any skin data is set.
    onLookChanged();
}

void TbsBusinessSkinForm::setSkinData(TbsSkinData *skinData)
{
    // The frame gets the skin first, because onLookChanged reads colours and sizes from the
    // frame's look.
    m_frame->setSkinData(skinData);
    m_systemMenu->setSkinData(skinData);
    TbsSkinData::attach(m_skinData, skinData, this, &TbsBusinessSkinForm::onLookChanged);
}

void TbsBusinessSkinForm::setWindowSystem(std::shared_ptr<FrameWidget::WindowSystem> windowSystem)
{
    m_frame->setWindowSystem(std::move(windowSystem));
}

QWidget *TbsBusinessSkinForm::clientArea() const
{
    return m_client;
}

QMargins TbsBusinessSkinForm::frameMargins() const
{
    return m_frame->look().frameMargins();
}

bool TbsBusinessSkinForm::isRolledUp() const
{
    return m_rolledUp;
}

void TbsBusinessSkinForm::rollUp()
{
    // A second roll-up would save the caption's height as the height to restore.
    if (m_rolledUp)
        return;
    // Set before the resize below, whose event reaches layoutFrame: the flag makes it leave the
    // client's geometry alone.
    m_rolledUp = true;
    m_unrolledHeight = m_form->height();
    m_unrolledMinimumHeight = m_form->minimumHeight();
    m_client->hide();
    m_frame->setResizable(false);
    m_frame->setRolledUp(true);
    // With a form minimum of 200 and a caption height of 25, the minimum drops to 25; a minimum of
    // 0 stays 0.
    const int rolledHeight = m_frame->frameLayout().rolledUpHeight();
    // The form's own minimum must not keep it from shrinking to its caption.
    m_form->setMinimumHeight(qMin(m_form->minimumHeight(), rolledHeight));
    m_form->resize(m_form->width(), rolledHeight);
}

void TbsBusinessSkinForm::restore()
{
    if (!m_rolledUp) {
        if (m_form->isMaximized())
            m_form->showNormal();
        return;
    }
    m_rolledUp = false;
    m_form->setMinimumHeight(m_unrolledMinimumHeight);
    // The look may have changed while rolled up, when onLookChanged skips this step. If the frame
    // now needs 150 and the saved height is 120, the resize below stops at 150.
    keepFrameMinimum();
    m_form->resize(m_form->width(), m_unrolledHeight);
    m_frame->setResizable(true);
    m_frame->setRolledUp(false);
    // The resize may have been handled while the frame was still marked rolled up, and sends no
    // event if the size is unchanged, so the client is placed again before it is shown.
    layoutFrame();
    m_client->show();
}

void TbsBusinessSkinForm::toggleRollUp()
{
    if (m_rolledUp)
        restore();
    else
        rollUp();
}

void TbsBusinessSkinForm::toggleMaximized()
{
    if (m_form->isMaximized())
        m_form->showNormal();
    else
        m_form->showMaximized();
}

void TbsBusinessSkinForm::onCaptionDoubleClicked()
{
    if (m_style == FrameStyle::SkinnedMaximizable)
        toggleMaximized();
    else
        toggleRollUp();
}

void TbsBusinessSkinForm::minimize()
{
    if (m_form)
        m_form->showMinimized();
}

void TbsBusinessSkinForm::showSystemMenu(const QPoint &globalPos)
{
    // popup returns at once, so the entries must match the window's state beforehand; the choice
    // comes back later through the menu's signals.
    m_systemMenu->rebuild(m_form->windowState(), m_rolledUp, m_style == FrameStyle::SkinnedMaximizable);
    m_systemMenu->popup(globalPos);
}

QRect TbsBusinessSkinForm::captionButtonRect(SkinLook::CaptionButton button) const
{
    return m_frame->frameLayout().buttonRect(button);
}

bool TbsBusinessSkinForm::eventFilter(QObject *watched, QEvent *event)
{
    // Every path returns false: the filter only observes, and the window still handles its own
    // events.
    if (watched != m_form)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        layoutFrame();
        break;
    case QEvent::WindowStateChange:
        // The frame and layout are brought up to date before the signal, so listeners find the new
        // geometry in place.
        m_frame->followWindowState();
        layoutFrame();
        // The event carries only the old state; the new one is read from the window.
        emit windowStateChanged(static_cast<QWindowStateChangeEvent *>(event)->oldState(),
                                m_form->windowState());
        break;
    case QEvent::WindowTitleChange:
    case QEvent::ActivationChange:
    case QEvent::PaletteChange:
        m_frame->update();
        break;
    default:
        break;
    }
    return false;
}

void TbsBusinessSkinForm::layoutFrame()
{
    // Full screen is the client's alone.
    const bool fullScreen = m_form->isFullScreen();
    // isHidden tells the frame's own state even while the window is not shown, so setVisible is
    // called just when that state has to change.
    if (m_frame->isHidden() != fullScreen)
        m_frame->setVisible(!fullScreen);
    if (fullScreen) {
        // A mask left from the framed state would keep cutting the corners off the full-screen
        // client.
        m_form->clearMask();
        m_client->setGeometry(m_form->rect());
        return;
    }
    m_frame->setGeometry(m_form->rect());
    const SkinLook &look = m_frame->look();
    // Square corners where the window meets the screen's edges.
    const QRegion mask = m_form->isMaximized() ? QRegion(m_form->rect()) : look.frameMask(m_form->size());
    // A mask equal to the whole rectangle cuts nothing, so it is dropped, both when maximised and
    // when the look has square corners.
    if (mask == QRegion(m_form->rect()))
        m_form->clearMask();
    else
        m_form->setMask(mask);
    // While rolled up the client keeps its size for when it comes back.
    if (!m_rolledUp)
        m_client->setGeometry(m_frame->frameLayout().clientRect());
}

// The window manager resizes by the window's size hints, not by the frame's
// rules, so the frame's minimum goes into the window's own.
void TbsBusinessSkinForm::keepFrameMinimum()
{
    // Each dimension only grows: a form minimum of 300 by 50 with a frame minimum of 120 by 80
    // gives 300 by 80. A later look with a smaller minimum does not lower it again.
    m_form->setMinimumSize(m_form->minimumSize().expandedTo(m_frame->frameLayout().minimumSize()));
}

void TbsBusinessSkinForm::onCaptionButton(SkinLook::CaptionButton button)
{
    switch (button) {
    case SkinLook::CaptionButton::SystemMenu: {
        const QRect rect = captionButtonRect(button);
        // QRect's bottom is its last row inside: a button at y 4, 18 high, has bottom 21, so
        // adding 1 opens the menu at 22, just below it.
        showSystemMenu(m_frame->mapToGlobal(rect.bottomLeft() + QPoint(0, 1)));
        break;
    }
    case SkinLook::CaptionButton::RollUp:
        toggleRollUp();
        break;
    case SkinLook::CaptionButton::Maximize:
        toggleMaximized();
        break;
    case SkinLook::CaptionButton::Minimize:
        minimize();
        break;
    case SkinLook::CaptionButton::Close:
        // close() sends a close event, which the window can still refuse.
        m_form->close();
        break;
    }
}

void TbsBusinessSkinForm::onLookChanged()
{
    QPalette clientPalette = m_client->palette();
    clientPalette.setColor(QPalette::Window, m_frame->look().faceColor());
    m_client->setPalette(clientPalette);
    // While rolled up, the frame's full minimum would force the window open again; restore applies
    // it instead.
    if (!m_rolledUp)
        keepFrameMinimum();
    layoutFrame();
    m_frame->update();
}
