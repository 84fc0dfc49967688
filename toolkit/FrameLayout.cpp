// SPDX-License-Identifier: MIT
#include "toolkit/FrameLayout.h"

namespace {

constexpr int ButtonSpacing = 2;      // between neighbouring caption buttons
constexpr int ButtonEdgeGap = 3;      // between the outer buttons and the border
constexpr int TitleGap = 6;           // between the title and the buttons
constexpr int MinimumTitleWidth = 40; // a few letters of the title stay visible
constexpr int MinimumClientHeight = 16;
constexpr int CornerGrip = 16;        // corners are easier to hit than the thin border

} // namespace

FrameLayout::FrameLayout(const SkinLook &look, QSize windowSize)
    : m_margins(look.frameMargins()),
      m_captionHeight(look.captionHeight()),
      m_buttonSize(look.captionButtonSize()),
      m_windowSize(windowSize)
{
}

QRect FrameLayout::captionRect() const
{
    // Starts at the window's corner and spans its full width, so it takes in the side borders too;
    // isOnCaption() takes those out again.
    return QRect(0, 0, m_windowSize.width(), m_captionHeight);
}

QRect FrameLayout::buttonRect(Button button) const
{
    // Centres the button in the bar; an odd spare pixel ends up below it.
    const int top = (m_captionHeight - m_buttonSize.height()) / 2;
    if (button == Button::SystemMenu)
        return QRect(QPoint(m_margins.left() + ButtonEdgeGap, top), m_buttonSize);

    // From the right edge leftwards: close, minimise, roll-up.
    int fromRight = 0;
    switch (button) {
    case Button::Close: fromRight = 0; break;
    case Button::Minimize: fromRight = 1; break;
    case Button::RollUp: fromRight = 2; break;
    case Button::SystemMenu: break;
    }
    // With a 300 pixel wide window, a right margin of 4 and buttons 20 wide, right is 293: close
    // starts at 273, minimise at 251 and roll-up at 229, each 2 pixels clear of the next.
    const int right = m_windowSize.width() - m_margins.right() - ButtonEdgeGap;
    const int left = right - (fromRight + 1) * m_buttonSize.width() - fromRight * ButtonSpacing;
    return QRect(QPoint(left, top), m_buttonSize);
}

QRect FrameLayout::titleRect() const
{
    // QRect::right() is the last column inside the rectangle, hence the + 1 to get past the
    // button.
    const int left = buttonRect(Button::SystemMenu).right() + 1 + TitleGap;
    const int right = buttonRect(Button::RollUp).left() - TitleGap;
    // In a window too narrow for its buttons the difference turns negative; the clamp gives an
    // empty title instead.
    return QRect(left, 0, qMax(0, right - left), m_captionHeight);
}

QRect FrameLayout::clientRect() const
{
    // The top margin, not the caption height, decides where the client area begins.
    return QRect(QPoint(0, 0), m_windowSize).marginsRemoved(m_margins);
}

std::optional<FrameLayout::Button> FrameLayout::buttonAt(QPoint pos) const
{
    for (Button button : {Button::SystemMenu, Button::RollUp, Button::Minimize, Button::Close}) {
        if (buttonRect(button).contains(pos))
            return button;
    }
    return std::nullopt;
}

Qt::Edges FrameLayout::resizeEdgesAt(QPoint pos) const
{
    const int w = m_windowSize.width();
    const int h = m_windowSize.height();
    // The caption bar has no border of its own at the top: use the bottom one's width.
    const int topBorder = m_margins.bottom();
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, pos.x() < m_margins.left());
    edges.setFlag(Qt::RightEdge, pos.x() >= w - m_margins.right());
    edges.setFlag(Qt::TopEdge, pos.y() < topBorder);
    edges.setFlag(Qt::BottomEdge, pos.y() >= h - m_margins.bottom());
    // A hit on one border within CornerGrip of a corner also takes the adjoining edge. With 4
    // pixel borders, (2, 10) is on the left edge only, but 10 < 16 adds the top edge, so it
    // resizes diagonally.
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        edges.setFlag(Qt::TopEdge, edges.testFlag(Qt::TopEdge) || pos.y() < CornerGrip);
        edges.setFlag(Qt::BottomEdge, edges.testFlag(Qt::BottomEdge) || pos.y() >= h - CornerGrip);
    }
    if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        edges.setFlag(Qt::LeftEdge, edges.testFlag(Qt::LeftEdge) || pos.x() < CornerGrip);
        edges.setFlag(Qt::RightEdge, edges.testFlag(Qt::RightEdge) || pos.x() >= w - CornerGrip);
    }
    return edges;
}

bool FrameLayout::isOnCaption(QPoint pos) const
{
    // The bar's outer strips and corners resize and its buttons click, so only what remains counts
    // as caption.
    return captionRect().contains(pos) && !buttonAt(pos) && !resizeEdgesAt(pos);
}

QSize FrameLayout::minimumSize() const
{
    // Must add up the same gaps as buttonRect() and titleRect(). With side margins of 4 and
    // buttons 20 wide it gives 150, where the title runs from 33 to 73, exactly its 40 pixels.
    const int buttons = m_margins.left() + m_margins.right() + 2 * ButtonEdgeGap
                        + 4 * m_buttonSize.width() + 2 * ButtonSpacing + 2 * TitleGap
                        + MinimumTitleWidth;
    return QSize(buttons, m_margins.top() + m_margins.bottom() + MinimumClientHeight);
}

int FrameLayout::rolledUpHeight() const
{
    return m_captionHeight + m_margins.bottom();
}
