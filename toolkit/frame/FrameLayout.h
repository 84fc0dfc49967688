// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/look/SkinLook.h"

#include <QRect>
#include <QSize>

#include <array>
#include <optional>

// Where the parts of a skinned window frame sit for a given window size: the
// caption bar and its buttons, the title, the client area and the border
// zones that resize the window. The places come from the look; this adds the
// rules for hit-testing and resizing. Pure geometry, so it is the same for
// painting, hit-testing and the tests.
class FrameLayout
{
public:
    using Button = SkinLook::CaptionButton;

    // `sizeButton` is the one between the system menu and minimise: roll-up
    // for a window of fixed design, maximise for one that can fill the screen.
    FrameLayout(const SkinLook &look, QSize windowSize, Button sizeButton = Button::RollUp);

    // The buttons this frame shows, from left to right.
    const std::array<Button, 4> &buttons() const { return m_shown; }

    QRect captionRect() const;
    // Empty for a button this frame does not show.
    QRect buttonRect(Button button) const;
    QRect titleRect() const;
    QRect clientRect() const;

    std::optional<Button> buttonAt(QPoint pos) const;
    // The edges a press at `pos` would drag; none inside the caption or client.
    Qt::Edges resizeEdgesAt(QPoint pos) const;
    // On the caption bar, but neither on a button nor on a resize border.
    bool isOnCaption(QPoint pos) const;

    // Small enough to be useful, big enough to keep the caption buttons usable.
    QSize minimumSize() const;
    int rolledUpHeight() const;

private:
    QMargins m_margins;
    int m_captionHeight;
    QSize m_windowSize;
    std::array<Button, 4> m_shown;
    std::array<QRect, 4> m_buttons; // in m_shown order
    QRect m_title;
};
