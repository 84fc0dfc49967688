// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/frame/FrameLayout.h"
#include "toolkit/look/SkinLook.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QWindow;

class TbsSkinData;

// Paints a skinned window's frame (border, caption bar, title, caption
// buttons) over the whole window, beneath the client area, and turns the
// pointer on it into moves, resizes and button clicks. Moves and resizes are
// handed to the window system, so they work where a client cannot place
// itself (Wayland) and keep the window manager's snapping; where nobody takes
// them (no window manager) the frame moves and resizes the window by hand.
// What the buttons mean is left to whoever listens.
class FrameWidget : public QWidget
{
    Q_OBJECT
public:
    // The window system's interactive move and resize (_NET_WM_MOVERESIZE on
    // X11, the compositor's own on Wayland). A call returns false where nobody
    // takes it; the frame then does the job itself.
    class WindowSystem
    {
    public:
        virtual ~WindowSystem() = default;
        virtual bool startMove(QWindow *window);
        virtual bool startResize(QWindow *window, Qt::Edges edges);
    };
    // Asks the platform, through QWindow.
    static std::shared_ptr<WindowSystem> platformWindowSystem();

    // `sizeButton`: roll-up or maximise, the button left of minimise.
    explicit FrameWidget(QWidget *form, SkinLook::CaptionButton sizeButton = SkinLook::CaptionButton::RollUp);

    void setWindowSystem(std::shared_ptr<WindowSystem> windowSystem);

    void setSkinData(TbsSkinData *skinData);
    const SkinLook &look() const;
    FrameLayout frameLayout() const;

    // Rolled-up windows keep their size until restored.
    void setResizable(bool resizable);
    // Whether the window is rolled up to its caption: the roll-up button
    // then rolls it down, and assistive tools name it so.
    void setRolledUp(bool rolledUp);
    bool isRolledUp() const { return m_rolledUp; }
    // The window was maximised or restored: the maximise button's name follows.
    void followWindowState();

    // What a click on a caption button does, for assistive tools' press action.
    void clickButton(SkinLook::CaptionButton button);

    QFont captionFont() const;
    // Arial bold, sized so a line of it is 14 pixels high.
    static QFont fallbackCaptionFont();

signals:
    void buttonClicked(SkinLook::CaptionButton button);
    void captionDoubleClicked();
    void systemMenuRequested(const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    using Button = SkinLook::CaptionButton;
    enum class Drag { None, Button, PendingMove, Move, Resize, Ignored };

    void drawFrame(QPainter &painter) const;
    void drawTitle(QPainter &painter) const;
    void drawCaptionButtons(QPainter &painter) const;
    // Active while its window is: what the caption and its buttons are drawn as.
    SkinLook::State frameState() const;
    SkinLook::State buttonState(Button button) const;

    void hover(QPoint pos);
    void setHotButton(std::optional<Button> button);
    void startMove(QPoint globalPos);
    void startResize(Qt::Edges edges);
    void moveWindow(QPoint globalPos);
    void resizeWindow(QPoint globalPos);

    QPointer<TbsSkinData> m_skinData;
    std::shared_ptr<WindowSystem> m_windowSystem = platformWindowSystem();
    SkinLook::CaptionButton m_sizeButton;
    bool m_resizable = true;
    bool m_rolledUp = false;

    Drag m_drag = Drag::None;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    QPoint m_pressWindowPos;
    Qt::Edges m_pressEdges;
    std::optional<Button> m_pressedButton;
    bool m_pressedButtonUnderPointer = false;
    std::optional<Button> m_hotButton;
};
