// SPDX-License-Identifier: MIT
#include "toolkit/frame/FrameLayout.h"

namespace {

// Works out where the parts of a window frame lie for one window size. The constructor asks the
// look for the margins and rectangles and keeps the answers, so a layout is a snapshot: after a
// resize or a change of look a new one is needed. The hit tests build on each other, a caption hit
// being what buttonAt and resizeEdgesAt both leave over.
constexpr int MinimumTitleWidth = 46; // a few letters of the title stay visible
constexpr int MinimumClientHeight = 16;
constexpr int CornerGrip = 16;        // corners are easier to hit than the thin border

} // namespace

FrameLayout::FrameLayout(const SkinLook &look, QSize windowSize, Button sizeButton)
    : m_margins(look.frameMargins()),
      m_captionHeight(look.captionHeight()),
      m_windowSize(windowSize),
      m_shown{Button::SystemMenu, sizeButton, Button::Minimize, Button::Close},
      m_title(look.captionTextRect(windowSize))
{
    // buttonRect and buttonAt rely on both arrays sharing their indexes.
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_buttons[i] = look.captionButtonRect(windowSize, m_shown[i]);
}

QRect FrameLayout::captionRect() const
{
    return QRect(0, 0, m_windowSize.width(), m_captionHeight);
}

QRect FrameLayout::buttonRect(Button button) const
{
    for (size_t i = 0; i < m_shown.size(); ++i) {
        if (m_shown[i] == button)
            return m_buttons[i];
    }
    return QRect();
}

QRect FrameLayout::titleRect() const
{
    return m_title;
}

QRect FrameLayout::clientRect() const
{
    return QRect(QPoint(0, 0), m_windowSize).marginsRemoved(m_margins);
}

std::optional<FrameLayout::Button> FrameLayout::buttonAt(QPoint pos) const
{
    for (size_t i = 0; i < m_shown.size(); ++i) {
        if (m_buttons[i].contains(pos))
            return m_shown[i];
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
    // Near a corner a hit on one border takes in the adjoining edge too. On the left border of a
    // window 200 high, y = 10 adds the top edge (10 < 16) and y = 190 the bottom one (190 >= 184).
    // The next block does the same along the top and bottom borders.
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
    return captionRect().contains(pos) && !buttonAt(pos) && !resizeEdgesAt(pos);
}

QSize FrameLayout::minimumSize() const
{
    // The title's room is what the caption buttons leave of the width.
    const int aroundTitle = m_windowSize.width() - m_title.width();
    // With a window 300 wide and a title 220 wide, the other parts take 80, so the minimum width
    // is 80 + 46 = 126.
    return QSize(aroundTitle + MinimumTitleWidth,
                 m_margins.top() + m_margins.bottom() + MinimumClientHeight);
}

int FrameLayout::rolledUpHeight() const
{
    return m_captionHeight + m_margins.bottom();
}
