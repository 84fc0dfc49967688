// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/frame/FrameWidget.h"
#include "toolkit/look/SkinLook.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>

class QWidget;
class SystemMenu;
class TbsSkinData;

// The skinned frame of a top-level window: it makes the window frameless
// and draws its own frame with the look: a caption bar (caption text,
// system-menu button at the left; close, minimise and roll-up at the right),
// a border that resizes the window, moving by dragging the caption, roll-up
// by the button or a double-click on the caption, and the skinned system
// menu (right click on the caption or the menu button).
// FrameStyle::SkinnedMaximizable has maximise in place of roll-up, for the
// button and the double-click, and leaves the whole window to the client
// while it fills the screen.
// The keys that close a window or open no keyboard menu are the window's
// own to install (WindowCloseKey, FrameAltKeyFilter).
class TbsBusinessSkinForm : public QObject
{
    Q_OBJECT
public:
    enum class FrameStyle { Skinned, SkinnedMaximizable };

    TbsBusinessSkinForm(QWidget *form, FrameStyle style);
    ~TbsBusinessSkinForm() override;

    void setSkinData(TbsSkinData *skinData);
    // Who carries out caption drags and border drags; the platform's window
    // system unless told otherwise.
    void setWindowSystem(std::shared_ptr<FrameWidget::WindowSystem> windowSystem);

    // Where the window's controls go: inside the frame.
    QWidget *clientArea() const;
    // How far the client area sits inside the window while it is neither
    // maximised nor full screen.
    QMargins frameMargins() const;

    bool isRolledUp() const;
    void rollUp();
    void restore();        // from rolled up, or from maximised
    void toggleRollUp();
    void toggleMaximized();
    void minimize();
    void showSystemMenu(const QPoint &globalPos);

    // Where a caption button sits, in the window's coordinates.
    QRect captionButtonRect(SkinLook::CaptionButton button) const;

signals:
    // The window was minimised, restored, maximised: by its own buttons and
    // menu or by the window manager. Whoever owns other windows that belong
    // with this one can let them follow.
    void windowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFrame();
    void layoutFrame();
    void keepFrameMinimum();
    void onCaptionButton(SkinLook::CaptionButton button);
    void onCaptionDoubleClicked();
    void onLookChanged();

    QPointer<QWidget> m_form;
    QWidget *m_client = nullptr;
    FrameWidget *m_frame = nullptr;
    SystemMenu *m_systemMenu = nullptr;
    QPointer<TbsSkinData> m_skinData;
    FrameStyle m_style;
    bool m_rolledUp = false;
    int m_unrolledHeight = 0;
    int m_unrolledMinimumHeight = 0;
};
