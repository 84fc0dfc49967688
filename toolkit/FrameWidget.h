// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/FrameLayout.h"
#include "toolkit/SkinLook.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class TbsSkinData;

// Paints a skinned window's frame (border, caption bar, title, caption
// buttons) over the whole window, beneath the client area, and turns the
// pointer on it into moves, resizes and button clicks. It moves and resizes
// the window itself, by hand, so it behaves the same with or without a window
// manager; what the buttons mean is left to whoever listens.
class FrameWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FrameWidget(QWidget *form);

    void setSkinData(TbsSkinData *skinData);
    const SkinLook &look() const;
    FrameLayout frameLayout() const;

    // Rolled-up windows keep their size until restored.
    void setResizable(bool resizable);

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
    SkinLook::State windowState() const;
    SkinLook::State buttonState(Button button) const;

    void hover(QPoint pos);
    void setHotButton(std::optional<Button> button);
    void moveWindow(QPoint globalPos);
    void resizeWindow(QPoint globalPos);

    QPointer<TbsSkinData> m_skinData;
    bool m_resizable = true;

    Drag m_drag = Drag::None;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    QPoint m_pressWindowPos;
    Qt::Edges m_pressEdges;
    std::optional<Button> m_pressedButton;
    bool m_pressedButtonUnderPointer = false;
    std::optional<Button> m_hotButton;
};
