// SPDX-License-Identifier: MIT
#include "toolkit/look/SkinLook.h"

#include "toolkit/look/SkinKeys.h"
#include "toolkit/look/SkinLoader.h"
#include "toolkit/look/SkinLookData.h"
#include "toolkit/look/SkinPlainLook.h"

#include <QFontMetrics>
#include <QPainter>

// Deriving from SkinLookData lets the plain look and the loader fill this object through its base,
// while SkinLook.h needs no more than a forward declaration.
struct SkinLook::Data : SkinLookData
{
};

namespace {

// Built once: a picture's frames are looked up by QString on every draw.
const QString NormalFrame = SkinKeys::State::Normal;
const QString HotFrame = SkinKeys::State::Hot;
const QString PressedFrame = SkinKeys::State::Pressed;
const QString FocusedFrame = SkinKeys::State::Focused;
const QString DisabledFrame = SkinKeys::State::Disabled;
const QString InactiveFrame = SkinKeys::State::Inactive;
const QString ActiveFrame = SkinKeys::State::Active;
const QString SelectedFrame = SkinKeys::State::Selected;
const QString HighlightedFrame = SkinKeys::State::Highlighted;

// Pixels the caption of a pressed button moves right and down.
constexpr int PressedTextShift = 1;
constexpr int ShadowOffset = 1;
constexpr int SeparatorHeight = 2;
constexpr int SeparatorInset = 2;
// Least space in pixels between a menu item's text and its shortcut.
constexpr int ShortcutGap = 16;

// Draws one line of text, cut with an ellipsis where it is wider than `rect`. It leaves its font
// and pen set on the painter, so a caller that needs the old ones must save and restore around it.
void drawElided(QPainter &painter, const QRect &rect, Qt::Alignment alignment,
                const QString &text, const QFont &font, const QColor &color)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, int(alignment) | Qt::TextSingleLine, shown);
}

} // namespace

// The plain look is filled in first for each SkinLook, including one that fromFolder() is about to
// load. What a description leaves out therefore keeps the value set here or by the initialisers.
SkinLook::SkinLook() : d(std::make_unique<Data>())
{
    SkinPlainLook::fill(*d);
}

// Defined here because unique_ptr can only delete Data where the type is complete.
SkinLook::~SkinLook() = default;

// Loads straight into the new look's data. When loading fails, the partly filled look is destroyed
// with the pointer and never reaches the caller.
std::unique_ptr<SkinLook> SkinLook::fromFolder(const QString &root)
{
    auto look = std::make_unique<SkinLook>();
    if (!SkinLoader::load(root, *look->d))
        return nullptr;
    return look;
}

QColor SkinLook::faceColor() const { return d->face; }
QColor SkinLook::windowTextColor() const { return d->windowText; }
QColor SkinLook::highlightColor() const { return d->highlight; }

std::optional<QFont> SkinLook::captionFont() const { return d->captionFont; }

void SkinLook::drawPanel(QPainter &painter, const QRect &rect, PanelBorder) const
{
    d->panel.draw(painter, rect, NormalFrame);
}

void SkinLook::drawButton(QPainter &painter, const QRect &rect, State state,
                          const QString &caption, const QFont &font) const
{
    // The first match wins, so Hot with Focused draws the hot frame. All branches are the shared
    // constants above, so the reference binds without copying a string.
    const QString &frame = state & Disabled ? DisabledFrame
        : state & Pressed                   ? PressedFrame
        : state & Hot                       ? HotFrame
        : state & Focused                   ? FocusedFrame
                                            : NormalFrame;
    d->button.draw(painter, rect, frame);
    // Disabled cancels the shift just as it overrides the pressed frame, so picture and caption
    // agree.
    const int shift = (state & Pressed) && !(state & Disabled) ? PressedTextShift : 0;
    drawElided(painter, rect.translated(shift, shift), Qt::AlignCenter, caption, font,
               state & Disabled ? d->disabledText : d->windowText);
}

int SkinLook::buttonHeight() const { return d->buttonHeight; }

void SkinLook::drawComboBox(QPainter &painter, const QRect &rect, State state, const QString &text,
                            const QFont &font) const
{
    // The field has no pressed frame, and here Focused comes before Hot, the reverse of
    // drawButton. The arrow picks its own frame: with Pressed and Focused set, the field draws
    // focused and the arrow pressed.
    const QString &field = state & Disabled ? DisabledFrame
        : state & Focused                   ? FocusedFrame
        : state & Hot                       ? HotFrame
                                            : NormalFrame;
    const QString &arrow = state & Disabled ? DisabledFrame
        : state & Pressed                   ? PressedFrame
        : state & Hot                       ? HotFrame
                                            : NormalFrame;
    d->comboBox.draw(painter, rect, field);
    // right() is the last column inside the rectangle. For a box 100 wide at x 0 and an arrow 17
    // wide, the arrow covers x 82 to 98, leaving one pixel of the field's border at the right, top
    // and bottom.
    const QRect arrowRect(rect.right() - d->comboArrowWidth, rect.top() + 1, d->comboArrowWidth,
                          rect.height() - 2);
    d->comboArrow.draw(painter, arrowRect, arrow);
    // Built from two corner points, both inclusive. In the same box, an indent of 5 gives text
    // from x 5 to x 77.
    const QRect textRect(QPoint(rect.left() + d->textIndent, rect.top()),
                         QPoint(arrowRect.left() - d->textIndent, rect.bottom()));
    drawElided(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, text, font,
               state & Disabled ? d->disabledText : d->windowText);
}

int SkinLook::comboBoxHeight() const { return d->comboBoxHeight; }

void SkinLook::drawListFrame(QPainter &painter, const QRect &rect) const
{
    d->listFrame.draw(painter, rect, NormalFrame);
}

QMargins SkinLook::listFrameMargins() const { return d->listFrameMargins; }

void SkinLook::drawListItem(QPainter &painter, const QRect &rect, bool selected,
                            const QString &text, const QFont &font) const
{
    // An unselected row gets no background here, so what the caller painted before shows through.
    if (selected)
        d->listItem.draw(painter, rect, SelectedFrame);
    drawElided(painter, rect.adjusted(d->textIndent, 0, -d->textIndent, 0),
               Qt::AlignLeft | Qt::AlignVCenter, text, font,
               selected ? d->highlightText : d->windowText);
}

int SkinLook::itemHeight() const { return d->itemHeight; }

void SkinLook::drawHint(QPainter &painter, const QRect &rect, const QString &text,
                        const QFont &font) const
{
    d->hint.draw(painter, rect, NormalFrame);
    // Drawn directly rather than through drawElided, so line breaks in the text are kept and
    // nothing is shortened. The font and pen stay set on the painter.
    painter.setFont(font);
    painter.setPen(d->hintText);
    painter.drawText(rect.marginsRemoved(d->hintMargins), Qt::AlignLeft | Qt::AlignVCenter, text);
}

QMargins SkinLook::hintMargins() const { return d->hintMargins; }
QColor SkinLook::hintTextColor() const { return d->hintText; }

int SkinLook::captionHeight() const { return d->captionHeight; }
QMargins SkinLook::frameMargins() const { return d->frameMargins; }

void SkinLook::drawFrame(QPainter &painter, const QRect &windowRect, State state,
                         const QString &caption, const QFont &font) const
{
    const bool active = state & Active;
    d->frame.draw(painter, windowRect, active ? ActiveFrame : InactiveFrame);
    // captionTextRect() counts from the window's own corner, so the result is moved to where the
    // window lies in the painter's coordinates.
    const QRect textRect = captionTextRect(windowRect.size()).translated(windowRect.topLeft());
    constexpr Qt::Alignment Placement = Qt::AlignLeft | Qt::AlignVCenter;
    // The shadow goes first so that the caption covers it where they overlap.
    drawElided(painter, textRect.translated(ShadowOffset, ShadowOffset), Placement, caption, font,
               active ? d->captionShadow : d->captionShadowInactive);
    drawElided(painter, textRect, Placement, caption, font,
               active ? d->captionText : d->captionTextInactive);
}

void SkinLook::drawCaptionButton(QPainter &painter, const QRect &rect, CaptionButton button,
                                 State state) const
{
    // Pressed and Hot are tested before Disabled, unlike in drawButton, so a caller that wants a
    // disabled button to look inactive must not pass them.
    const QString &frame = state & Pressed                               ? PressedFrame
        : state & Hot                                                    ? HotFrame
        : (state & Disabled) || !(state & Active)                        ? InactiveFrame
                                                                         : NormalFrame;
    // The enum value is the array index. Reordering CaptionButton means changing the
    // captionButton<> indices in SkinKeys::Pictures as well.
    d->captionButtons[size_t(button)].draw(painter, rect, frame);
}

QSize SkinLook::captionButtonSize() const { return d->captionButtonSize; }

QRect SkinLook::captionButtonRect(const QSize &windowSize, CaptionButton button) const
{
    const QSize size = d->captionButtonSize;
    if (button == CaptionButton::SystemMenu)
        return QRect(QPoint(d->captionButtonEdge, d->captionButtonTop), size);
    // Close sits at the right edge; minimise and roll-up (or maximise) line
    // up to its left.
    const int fromRight = button == CaptionButton::Close ? 0
        : button == CaptionButton::Minimize             ? 1
                                                        : 2;
    // With the initial values in SkinLookData (edge 7, spacing 2, size 18) and a window 300 wide,
    // Close starts at x 275, Minimize at 253, and roll-up or maximise at 235.
    const int right = windowSize.width() - d->captionButtonEdge
        - fromRight * (size.width() + d->captionButtonSpacing);
    return QRect(QPoint(right - size.width(), d->captionButtonTop), size);
}

QRect SkinLook::captionTextRect(const QSize &windowSize) const
{
    // The margins have to keep the text clear of the buttons. With the initial 28 and 68 in a
    // window 300 wide, the text covers x 28 to 231, between the system menu button ending at 24
    // and the leftmost right-hand button at 235.
    const QRect bar(0, 0, windowSize.width(), d->captionHeight);
    return bar.marginsRemoved(d->captionTextMargins);
}

QRegion SkinLook::frameMask(const QSize &windowSize) const
{
    const int width = windowSize.width();
    // A window lower than the cut list uses only the rows it has. An empty list gives 0 rows and a
    // plain rectangle.
    const int rows = std::min<int>(int(d->frameCornerCut.size()), windowSize.height());
    QRegion shape(QRect(0, rows, width, windowSize.height() - rows));
    for (int y = 0; y < rows; ++y) {
        const int cut = d->frameCornerCut[y];
        // Each cut comes off both ends of its row: a cut of 4 in a window 100 wide leaves x 4 to
        // 95. Only the top corners are shaped.
        shape += QRect(cut, y, width - 2 * cut, 1);
    }
    return shape;
}

void SkinLook::drawMenuFrame(QPainter &painter, const QRect &rect) const
{
    d->menuFrame.draw(painter, rect, NormalFrame);
}

QMargins SkinLook::menuFrameMargins() const { return d->menuFrameMargins; }

void SkinLook::drawMenuItem(QPainter &painter, const QRect &rect, bool highlighted,
                            const QString &text, const QString &shortcut, const QFont &font, bool enabled) const
{
    // Settled before anything is drawn, so the background and both text colours follow the same
    // answer.
    highlighted = highlighted && enabled;
    if (highlighted)
        d->menuItem.draw(painter, rect, HighlightedFrame);
    const QColor color = !enabled ? d->disabledText : highlighted ? d->menuHighlightText : d->menuText;
    const QRect inner = rect.adjusted(d->textIndent, 0, -d->textIndent, 0);
    const int shortcutWidth = shortcut.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(shortcut);
    // The text gives up the shortcut's width plus the gap: with 150 pixels inside the indents and
    // a shortcut of 40, it has 94 before it is elided. Without a shortcut it has the full width.
    drawElided(painter, inner.adjusted(0, 0, -(shortcutWidth ? shortcutWidth + ShortcutGap : 0), 0),
               Qt::AlignLeft | Qt::AlignVCenter, text, font, color);
    drawElided(painter, inner, Qt::AlignRight | Qt::AlignVCenter, shortcut, font,
               !enabled ? d->disabledText : highlighted ? d->menuHighlightText : d->menuShortcut);
}

void SkinLook::drawMenuSeparator(QPainter &painter, const QRect &rect) const
{
    // In a row 8 pixels high starting at y 0, center() gives y 3, so the line fills rows 3 and 4.
    const QRect line(rect.left() + SeparatorInset, rect.center().y(),
                     rect.width() - 2 * SeparatorInset, SeparatorHeight);
    d->menuSeparator.draw(painter, line, NormalFrame);
}
