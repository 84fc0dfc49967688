// SPDX-License-Identifier: MIT
// The larger fittings of a board: keypad contacts, connectors, SIM holder,
// battery pads, crystal and mounting holes.
#include "BoardParts.h"

#include <QPainter>

namespace {

const QColor HousingGrey(54, 56, 60);
const QColor CreamPlastic(226, 212, 178);
const QColor Tin(200, 204, 208);

} // namespace

// Fills the rectangle with a grid of round key contacts. The caller gives only the number of
// columns, which must be above zero because the width is divided by it.
void BoardPainter::drawKeyPads(const QRectF &r, int columns)
{
    // The row count is chosen so that cells come out roughly square: 4 columns on a 40 x 50 area
    // give int(5.5) = 5 rows of 10 x 10. The lower bound of one row covers very flat areas, where
    // the rounding would give none.
    const int rows = qMax(1, int(columns * r.height() / r.width() + 0.5));
    const double cellW = r.width() / columns;
    const double cellH = r.height() / rows;
    // Taking 78% of the smaller cell side keeps neighbouring rings apart: a 10 mm cell gets a
    // radius of 3.9, which leaves 2.2 mm between rings.
    const double outer = std::min(cellW, cellH) * 0.78 / 2;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const QPointF c(r.left() + cellW * (col + 0.5), r.top() + cellH * (row + 0.5));
            const QRectF box(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(goldBrush(box));
            m_painter.drawEllipse(box);
            // Gap between the outer ring and the centre contact, mask showing.
            m_painter.setBrush(m_colours.mask.darker(115));
            // Each ellipse covers the middle of the one before it, so these must be painted from
            // the outside in. With a radius of 3.9 the mask shows between 1.95 and 2.81 from the
            // centre.
            m_painter.drawEllipse(c, outer * 0.72, outer * 0.72);
            m_painter.setBrush(goldBrush(box));
            m_painter.drawEllipse(c, outer * 0.5, outer * 0.5);
            m_painter.setBrush(QColor(255, 248, 220, 90));
            m_painter.drawEllipse(QPointF(c.x() - outer * 0.15, c.y() - outer * 0.2), outer * 0.2, outer * 0.12);
            // A backlight LED between every other pair of keys.
            if (col + 1 < columns && (row + col) % 2 == 0) {
                // Centred on the border between this cell and the next, which is why the last
                // column has none. The parity test staggers the LEDs from row to row.
                const QRectF led(c.x() + cellW / 2 - 0.5, c.y() - 0.3, 1.0, 0.6);
                m_painter.setBrush(goldBrush(led.adjusted(-0.1, -0.05, 0.1, 0.05)));
                m_painter.drawRect(led.adjusted(-0.1, -0.05, 0.1, 0.05));
                m_painter.setBrush(QColor(240, 240, 232));
                m_painter.drawRect(led);
                m_painter.setBrush(QColor(250, 226, 120));
                m_painter.drawEllipse(led.center(), 0.18, 0.18);
            }
        }
    }
}

// The longer side decides the direction of the contact row, and a square counts as horizontal. The
// rectangle must be more than 4.4 mm long for the slot to have any length, and contacts must be
// above zero.
void BoardPainter::drawSystemConnector(const QRectF &r, int contacts)
{
    drawShadow(r, 0.4);
    const bool vertical = r.height() > r.width();
    // The gradient runs across the short side, so the light edge follows one whole long side of
    // the housing.
    QLinearGradient body(r.topLeft(), vertical ? r.topRight() : r.bottomLeft());
    body.setColorAt(0, HousingGrey.lighter(140));
    body.setColorAt(1, HousingGrey.darker(120));
    m_painter.setBrush(body);
    m_painter.setPen(QPen(QColor(30, 30, 34), 0.15));
    m_painter.drawRoundedRect(r, 0.5, 0.5);
    // Metal hold-down tabs at both ends.
    const double tab = 1.4;
    // Only the brush changes here; the tabs keep the housing's thin dark pen as their outline.
    m_painter.setBrush(Tin);
    if (vertical) {
        m_painter.drawRect(QRectF(r.left() - 0.4, r.top() + 0.3, r.width() + 0.8, tab));
        m_painter.drawRect(QRectF(r.left() - 0.4, r.bottom() - 0.3 - tab, r.width() + 0.8, tab));
    } else {
        m_painter.drawRect(QRectF(r.left() + 0.3, r.top() - 0.4, tab, r.height() + 0.8));
        m_painter.drawRect(QRectF(r.right() - 0.3 - tab, r.top() - 0.4, tab, r.height() + 0.8));
    }
    // The tabs end 1.7 mm from each end (0.3 + 1.4), so an inset of 2.2 leaves half a millimetre
    // of housing between tab and slot. Across the short side the slot takes the middle 40%.
    const QRectF slot = vertical ? r.adjusted(r.width() * 0.3, 2.2, -r.width() * 0.3, -2.2)
                                 : r.adjusted(2.2, r.height() * 0.3, -2.2, -r.height() * 0.3);
    m_painter.setBrush(QColor(18, 18, 20));
    m_painter.setPen(Qt::NoPen);
    m_painter.drawRect(slot);
    const double length = vertical ? slot.height() : slot.width();
    const double pitch = length / contacts;
    for (int i = 0; i < contacts; ++i) {
        // A pin fills 56% of its pitch with 22% free on both sides, so the row is centred in the
        // slot. A slot of 10 mm with 20 contacts has a pitch of 0.5, pins of 0.28 and gaps of
        // 0.22.
        const QRectF pin = vertical
            ? QRectF(slot.left() + 0.15, slot.top() + pitch * (i + 0.22), slot.width() - 0.3, pitch * 0.56)
            : QRectF(slot.left() + pitch * (i + 0.22), slot.top() + 0.15, pitch * 0.56, slot.height() - 0.3);
        m_painter.setBrush(goldBrush(pin));
        m_painter.drawRect(pin);
    }
}

void BoardPainter::drawSimHolder(const QRectF &r)
{
    drawShadow(r, 0.8);
    m_painter.setBrush(QColor(32, 33, 36));
    m_painter.setPen(QPen(QColor(20, 20, 22), 0.15));
    m_painter.drawRoundedRect(r, 0.8, 0.8);
    // Steel frame with a latch tongue at one end.
    QLinearGradient steel(r.topLeft(), r.bottomRight());
    steel.setColorAt(0, QColor(222, 225, 228));
    steel.setColorAt(1, QColor(150, 154, 160));
    m_painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so insetting the frame by half of the 0.9 pen width puts its
    // outer edge exactly on the holder's edge.
    m_painter.setPen(QPen(QBrush(steel), 0.9));
    m_painter.drawRoundedRect(r.adjusted(0.45, 0.45, -0.45, -0.45), 0.6, 0.6);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(steel);
    m_painter.drawRect(QRectF(r.center().x() - 2.0, r.bottom() - 1.6, 4.0, 1.6));
    // Six contact springs, two columns of three.
    const double w = r.width() * 0.16;
    const double h = r.height() * 0.12;
    for (int col = 0; col < 2; ++col) {
        for (int row = 0; row < 3; ++row) {
            // The columns sit at 32% and 68% of the width and the rows at 28%, 48% and 68% of the
            // height, so the springs scale with the holder.
            const QPointF c(r.left() + r.width() * (col ? 0.68 : 0.32), r.top() + r.height() * (0.28 + 0.2 * row));
            const QRectF spring(c.x() - w / 2, c.y() - h / 2, w, h);
            m_painter.setBrush(goldBrush(spring));
            m_painter.drawRoundedRect(spring, h / 2, h / 2);
        }
    }
    // This label lies below the rectangle, so the strip of 1.8 mm under the holder has to be on
    // the board to be seen.
    drawText(QRectF(r.left(), r.bottom() + 0.2, r.width(), 1.6), QStringLiteral("SIM"), m_colours.silk, 1.2);
}

// Pads take 70% of the short side and their labels the rest, to the right of a vertical row or
// below a horizontal one.
void BoardPainter::drawBatteryPads(const QRectF &r, int count)
{
    static const QString Labels[] = {QStringLiteral("+"), QStringLiteral("T"), QStringLiteral("\u2212"),
                                     QStringLiteral("B")};
    const bool vertical = r.height() > r.width();
    // Every pad gives up 0.4 at both ends of its pitch, so the pitch must be above 0.8. Four pads
    // along 12 mm have a pitch of 3 and are 2.2 long.
    const double pitch = (vertical ? r.height() : r.width()) / count;
    for (int i = 0; i < count; ++i) {
        const QRectF pad = vertical ? QRectF(r.left(), r.top() + pitch * i + 0.4, r.width() * 0.7, pitch - 0.8)
                                    : QRectF(r.left() + pitch * i + 0.4, r.top(), pitch - 0.8, r.height() * 0.7);
        m_painter.setPen(QPen(m_colours.silk, 0.15));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(pad.adjusted(-0.35, -0.35, 0.35, 0.35));
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(goldBrush(pad));
        m_painter.drawRoundedRect(pad, 0.3, 0.3);
        const QRectF label = vertical ? QRectF(pad.right() + 0.5, pad.top(), r.right() - pad.right() - 0.5, pad.height())
                                      : QRectF(pad.left(), pad.bottom() + 0.4, pad.width(), r.bottom() - pad.bottom() - 0.4);
        // The labels repeat after four, so a fifth pad would be marked "+" again.
        drawText(label, Labels[i % 4], m_colours.silk, 1.5, true);
    }
}

void BoardPainter::drawFlexConnector(const QRectF &r, int pins)
{
    drawShadow(r, 0.2);
    const bool vertical = r.height() > r.width();
    const double length = vertical ? r.height() : r.width();
    // 0.8 mm stays free at both ends of the body. For 20 pins along 11.6 mm the pitch is 0.5 and
    // the first pin is centred at 1.05.
    const double pitch = (length - 1.6) / pins;
    m_painter.setPen(Qt::NoPen);
    for (int i = 0; i < pins; ++i) {
        const double along = 0.8 + pitch * (i + 0.5);
        for (int side = 0; side < 2; ++side) {
            const QRectF pin = vertical
                ? QRectF(side ? r.right() - 0.2 : r.left() - 0.5, r.top() + along - pitch * 0.22, 0.7, pitch * 0.44)
                : QRectF(r.left() + along - pitch * 0.22, side ? r.bottom() - 0.2 : r.top() - 0.5, pitch * 0.44, 0.7);
            // The pins go down before the body: 0.5 of their 0.7 mm length sticks out, and the
            // other 0.2 is hidden once the body is painted over it.
            m_painter.setBrush(goldBrush(pin));
            m_painter.drawRect(pin);
        }
    }
    QLinearGradient body(r.topLeft(), r.bottomRight());
    body.setColorAt(0, CreamPlastic.lighter(108));
    body.setColorAt(1, CreamPlastic.darker(118));
    m_painter.setBrush(body);
    m_painter.setPen(QPen(CreamPlastic.darker(150), 0.12));
    m_painter.drawRect(r);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(70, 62, 48));
    m_painter.drawRect(vertical ? r.adjusted(r.width() * 0.38, 0.8, -r.width() * 0.38, -0.8)
                                : r.adjusted(0.8, r.height() * 0.38, -0.8, -r.height() * 0.38));
}

void BoardPainter::drawCrystal(const QRectF &r, const QString &text)
{
    drawShadow(r, 0.4);
    QLinearGradient metal(r.topLeft(), r.bottomRight());
    metal.setColorAt(0, QColor(232, 234, 236));
    metal.setColorAt(1, QColor(160, 164, 170));
    m_painter.setBrush(metal);
    m_painter.setPen(QPen(QColor(110, 114, 120), 0.12));
    m_painter.drawRoundedRect(r, 0.5, 0.5);
    // The marking is a third of the can's height but at most 1 mm; a can 2.4 high gets 0.8.
    drawText(r, text, QColor(90, 94, 100), std::min(1.0, r.height() / 3));
}

void BoardPainter::drawHole(const QRectF &r)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(goldBrush(r));
    m_painter.drawEllipse(r);
    // Taking 28% off each side leaves a drill of 44%: a 5 mm hole has a 2.2 mm drill inside a 1.4
    // mm wide plated ring.
    const QRectF drill = r.adjusted(r.width() * 0.28, r.height() * 0.28, -r.width() * 0.28, -r.height() * 0.28);
    QRadialGradient deep(drill.center(), drill.width() / 2);
    deep.setColorAt(0, m_colours.benchBottom.darker(140));
    deep.setColorAt(1, QColor(20, 18, 14));
    m_painter.setBrush(deep);
    m_painter.drawEllipse(drill);
}
