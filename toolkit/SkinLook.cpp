/*
 * Paints window frames, controls and menus as flat fills, mostly with one-pixel outlines, on a
 * painter the caller supplies, and answers the colour and size questions that go with them. The
 * getters feed the drawing: fills and text take their colours from them, and the caption strip and
 * hint text are placed by the same measurements callers get. Menu frames and rows are built on the
 * list ones. The painter is not saved or restored, so a draw call can leave its pen and font
 * changed.
 */
#include "toolkit/SkinLook.h"

#include <QPainter>

// Placeholder look: flat colours until the stored look is drawn from pictures.
struct SkinLook::Data
{
};

SkinLook::SkinLook() : d(std::make_unique<Data>()) {}
// Defaulted here because Data is a complete type at this point, which deleting it through a
// unique_ptr requires.
SkinLook::~SkinLook() = default;

// The result is never null, and the caller owns it.
std::unique_ptr<SkinLook> SkinLook::fromFolder(const QString &)
{
    return std::make_unique<SkinLook>();
}

QColor SkinLook::faceColor() const { return QColor(0xE4, 0xEA, 0xF1); }
QColor SkinLook::windowTextColor() const { return Qt::black; }
QColor SkinLook::highlightColor() const { return QColor(11, 121, 202); }
QColor SkinLook::highlightTextColor() const { return Qt::white; }
// No font means the caller picks one; TbsSkinComboBox, for example, falls back to its own when
// selectorFont() is empty.
std::optional<QFont> SkinLook::captionFont() const { return std::nullopt; }
std::optional<QFont> SkinLook::selectorFont() const { return std::nullopt; }
std::optional<QFont> SkinLook::hintFont() const { return std::nullopt; }

void SkinLook::drawPanel(QPainter &painter, const QRect &rect, PanelBorder) const
{
    painter.fillRect(rect, faceColor());
    painter.setPen(QColor(0x8A, 0x9B, 0xB0));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so both
    // shrink by one: 100 x 20 becomes 99 x 19 and the line stays inside.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void SkinLook::drawButton(QPainter &painter, const QRect &rect, State state,
                          const QString &caption, const QFont &font) const
{
    // Only Pressed changes the fill; other states look alike.
    painter.fillRect(rect, state & Pressed ? QColor(0xB8, 0xC8, 0xDA) : QColor(0xD0, 0xDC, 0xEA));
    painter.setPen(QColor(0x5A, 0x6E, 0x88));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    // The outline pen would otherwise colour the caption too.
    painter.setPen(windowTextColor());
    painter.drawText(rect, Qt::AlignCenter, caption);
}

int SkinLook::buttonHeight() const { return 21; }

void SkinLook::drawComboBox(QPainter &painter, const QRect &rect, State, const QString &text,
                            const QFont &font) const
{
    painter.fillRect(rect, Qt::white);
    painter.setPen(QColor(0x5A, 0x6E, 0x88));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(windowTextColor());
    // The right side gives up a square as wide as the box is high. In a 100 x 22 box the text gets
    // 74 pixels, from x = 4 up to 78.
    painter.drawText(rect.adjusted(4, 0, -rect.height(), 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

int SkinLook::comboBoxHeight() const { return 22; }

void SkinLook::drawListFrame(QPainter &painter, const QRect &rect) const
{
    painter.fillRect(rect, Qt::white);
    painter.setPen(QColor(0x5A, 0x6E, 0x88));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

// One pixel on each side keeps rows clear of the outline from drawListFrame.
QMargins SkinLook::listFrameMargins() const { return QMargins(1, 1, 1, 1); }

void SkinLook::drawListItem(QPainter &painter, const QRect &rect, bool selected,
                            const QString &text, const QFont &font) const
{
    // An unselected row paints no background, so whatever the frame or view put there shows
    // through.
    if (selected)
        painter.fillRect(rect, highlightColor());
    painter.setFont(font);
    painter.setPen(selected ? highlightTextColor() : windowTextColor());
    painter.drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

int SkinLook::itemHeight() const { return 20; }

void SkinLook::drawHint(QPainter &painter, const QRect &rect, const QString &text,
                        const QFont &font) const
{
    painter.fillRect(rect, QColor(0xFF, 0xFB, 0xE0));
    painter.setPen(QColor(0x5A, 0x6E, 0x88));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(hintTextColor());
    painter.drawText(rect.marginsRemoved(hintMargins()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

QMargins SkinLook::hintMargins() const { return QMargins(4, 2, 4, 2); }
QColor SkinLook::hintTextColor() const { return Qt::black; }

int SkinLook::captionHeight() const { return 22; }
// The top margin equals captionHeight(), so the two must change together.
QMargins SkinLook::frameMargins() const { return QMargins(3, 22, 3, 3); }

void SkinLook::drawFrame(QPainter &painter, const QRect &windowRect, State state,
                         const QString &caption, const QFont &font) const
{
    // Covers the whole window rectangle, the inside included, so contents must be painted
    // afterwards.
    painter.fillRect(windowRect, QColor(0x2C, 0x4A, 0x6E));
    painter.setFont(font);
    painter.setPen(state & Active ? Qt::white : QColor(0x9A, 0xAA, 0xBE));
    painter.drawText(QRect(windowRect.left(), windowRect.top(), windowRect.width(), captionHeight()),
                     Qt::AlignCenter, caption);
}

void SkinLook::drawCaptionButton(QPainter &painter, const QRect &rect, CaptionButton,
                                 State state) const
{
    painter.fillRect(rect, state & Hot ? QColor(0x4A, 0x6E, 0x9A) : QColor(0x3A, 0x5A, 0x82));
}

QSize SkinLook::captionButtonSize() const { return QSize(18, 16); }

QRegion SkinLook::frameMask(const QSize &windowSize) const
{
    // The mask is the full rectangle, so no corners are cut away.
    return QRegion(QRect(QPoint(0, 0), windowSize));
}

void SkinLook::drawMenuFrame(QPainter &painter, const QRect &rect) const
{
    drawListFrame(painter, rect);
}

void SkinLook::drawMenuItem(QPainter &painter, const QRect &rect, bool highlighted,
                            const QString &text, const QString &shortcut, const QFont &font) const
{
    drawListItem(painter, rect, highlighted, text, font);
    // Relies on the font and text colour drawListItem has just left on the painter, so the
    // shortcut matches the highlighted or plain text. It must therefore come second.
    painter.drawText(rect.adjusted(4, 0, -6, 0), Qt::AlignVCenter | Qt::AlignRight, shortcut);
}

void SkinLook::drawMenuSeparator(QPainter &painter, const QRect &rect) const
{
    painter.setPen(QColor(0x8A, 0x9B, 0xB0));
    // QRect::right() is the last pixel inside, so a separator 100 wide starting at 0 runs from x =
    // 2 to 97.
    painter.drawLine(rect.left() + 2, rect.center().y(), rect.right() - 2, rect.center().y());
}
