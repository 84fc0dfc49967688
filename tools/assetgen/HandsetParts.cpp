// SPDX-License-Identifier: MIT
#include "HandsetParts.h"

#include "Palette.h"

#include <QPainterPath>

namespace HandsetParts {

namespace {

// Row by row, three to a row, in the order drawKeypad() numbers its cells. It needs all twelve
// entries, because the keypad looks up each index from 0 to 11.
const QStringList KeyLabels = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                               QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                               QStringLiteral("*"), QStringLiteral("0"), QStringLiteral("#")};
const QColor CallGreen(40, 170, 70);
const QColor EndRed(210, 40, 40);

} // namespace

// Paints a circular gradient squashed into an ellipse. For a footprint of 100 x 20, a circle of
// radius 50 is scaled by 0.2 vertically and becomes 100 wide and 20 high. The footprint's width
// must not be zero, as it is the divisor.
void drawShadow(QPainter &p, const QRectF &footprint)
{
    // Kept close to the handset so the picture's edges stay pure white.
    QRadialGradient shade(footprint.center(), footprint.width() / 2);
    shade.setColorAt(0.0, QColor(0, 0, 0, 60));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    // Moving to the centre and back around the scaling keeps the centre in place; scaling alone
    // would also shift the shadow towards the painter's origin.
    p.translate(footprint.center());
    p.scale(1.0, footprint.height() / footprint.width());
    p.translate(-footprint.center());
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(footprint.center(), footprint.width() / 2, footprint.width() / 2);
    p.restore();
}

// Works for any closed outline, since the shading spans only its bounding box. Like most of the
// helpers here it leaves its pen and brush set on the painter, so callers shouldn't rely on the
// earlier ones.
void drawShell(QPainter &p, const QPainterPath &outline, const Colours &c)
{
    const QRectF r = outline.boundingRect();
    QLinearGradient across(r.topLeft(), r.topRight());
    across.setColorAt(0.0, c.bodyDark);
    across.setColorAt(0.18, c.body.lighter(112));
    across.setColorAt(0.5, c.body);
    across.setColorAt(1.0, c.bodyDark.darker(110));
    p.setPen(QPen(c.bodyDark.darker(160), 1.0));
    p.setBrush(across);
    p.drawPath(outline);
    // A thin highlight along the left edge, where the light falls.
    p.save();
    // The highlight is the whole outline moved slightly right and down. Clipping to the shell
    // keeps it along the left and top edges and removes it where it would spill out at the right
    // and bottom.
    p.setClipPath(outline);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline.translated(1.2, 0.8));
    p.restore();
}

// Draws from back to front: bezel, display, status bar, wallpaper on colour models, clock, glare.
// The display is the bezel less 3 on every side, so the bezel must be more than 6 wide and high.
void drawScreen(QPainter &p, const QRectF &bezel, bool colour)
{
    p.setPen(QPen(QColor(10, 10, 12), 0.8));
    p.setBrush(QColor(22, 24, 28));
    p.drawRoundedRect(bezel, 2.5, 2.5);
    const QRectF lcd = bezel.adjusted(3, 3, -3, -3);
    QLinearGradient sky(lcd.topLeft(), lcd.bottomLeft());
    if (colour) {
        sky.setColorAt(0, Palette::TitleBlue.lighter(120));
        sky.setColorAt(0.7, Palette::Cyan);
        sky.setColorAt(1, QColor(170, 230, 250));
    } else {
        sky.setColorAt(0, QColor(176, 196, 150));
        sky.setColorAt(1, QColor(150, 172, 126));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(lcd);
    // Chosen with the background: white on the blue sky, dark green on the monochrome display's
    // pale green.
    const QColor ink = colour ? QColor(255, 255, 255) : QColor(40, 52, 34);
    // Status bar: signal bars at the left, battery at the right.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(lcd.left() + 2 + i * 2, lcd.top() + 5 - i, 1.2, 1 + i), ink);
    p.fillRect(QRectF(lcd.right() - 8, lcd.top() + 2, 6, 3), ink);
    if (colour) {
        // Rolling hills wallpaper.
        QPainterPath hill(QPointF(lcd.left(), lcd.bottom()));
        hill.lineTo(lcd.left(), lcd.bottom() - lcd.height() * 0.25);
        // The control point is 0.55 of the height up, but the curve only leans towards it: its
        // midpoint is 0.25 x 0.25 + 0.5 x 0.55 + 0.25 x 0.2, about 0.39 of the height.
        hill.quadTo(lcd.center().x(), lcd.bottom() - lcd.height() * 0.55, lcd.right(), lcd.bottom() - lcd.height() * 0.2);
        hill.lineTo(lcd.bottomRight());
        p.setBrush(Palette::Leaf);
        p.drawPath(hill);
    }
    // The minimums keep the clock legible on small displays. A height of 20 would give a 6 px box
    // and 4 px digits and gets 8 and 6 instead; a height of 40 gives 12 and 8.
    drawPrint(p, QRectF(lcd.left(), lcd.top() + 7, lcd.width(), std::max(8.0, lcd.height() * 0.3)),
              QStringLiteral("12:45"), ink, std::max(6, int(lcd.height() * 0.2)), true);
    // Glass glare.
    QLinearGradient glare(lcd.topLeft(), lcd.bottomRight());
    // Fades to nothing at 45 percent of the diagonal, so only the upper left shines. It is filled
    // last to lie over the clock as well.
    glare.setColorAt(0, QColor(255, 255, 255, 70));
    glare.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.fillRect(lcd, glare);
}

void drawEarpiece(QPainter &p, const QPointF &centre, double width)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    // The corner radius is half the slot's height, which makes the ends fully round.
    p.drawRoundedRect(QRectF(centre.x() - width / 2, centre.y() - 1.2, width, 2.4), 1.2, 1.2);
}

void drawNavigation(QPainter &p, const QPointF &centre, double radius, const Colours &c)
{
    // The gradient's centre is shifted up and left so the ring looks lit from the same side as the
    // shell.
    QRadialGradient ring(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    ring.setColorAt(0, c.accent.lighter(140));
    ring.setColorAt(1, c.accent.darker(130));
    p.setPen(QPen(c.accent.darker(180), 0.8));
    p.setBrush(ring);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(c.keys);
    p.setPen(QPen(c.keys.darker(150), 0.6));
    p.drawEllipse(centre, radius * 0.42, radius * 0.42);
    // Arrow nubs at the four compass points.
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent.darker(200));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(centre);
        // One triangle, drawn above the centre, is turned in steps of 90 degrees. The save and
        // restore around it keep the turns from adding up. It spans 0.66 to 0.88 of the radius,
        // between the middle button, which ends at 0.42, and the rim.
        p.rotate(90 * i);
        p.drawPolygon(QPolygonF({QPointF(0, -radius * 0.88), QPointF(-1.6, -radius * 0.66), QPointF(1.6, -radius * 0.66)}));
        p.restore();
    }
}

void drawCallKeys(QPainter &p, const QRectF &row, double gapForNav, const Colours &c)
{
    // What the navigation key leaves free is split evenly: a row 60 wide with a gap of 24 gives 18
    // for each side. The gap must be smaller than the row, or the sides turn negative.
    const double side = (row.width() - gapForNav) / 2;
    for (int s = 0; s < 2; ++s) {
        const QRectF half(s ? row.right() - side : row.left(), row.top(), side, row.height());
        // The soft key takes the top 0.42 of the height and the call key runs from 0.52 to 0.98,
        // which leaves a tenth between them.
        const QRectF soft(half.left() + 1, half.top(), half.width() - 2, half.height() * 0.42);
        const QRectF call(half.left() + 1, half.top() + half.height() * 0.52, half.width() - 2, half.height() * 0.46);
        p.setPen(QPen(c.keys.darker(150), 0.6));
        p.setBrush(c.keys);
        p.drawRoundedRect(soft, 2, 2);
        p.drawRoundedRect(call, 2.5, 2.5);
        p.setPen(QPen(s ? EndRed : CallGreen, 1.4, Qt::SolidLine, Qt::RoundCap));
        const QPointF mid = call.center();
        p.drawLine(mid + QPointF(-3, 0.8), mid + QPointF(3, -0.8));
    }
}

void drawKeypad(QPainter &p, const QRectF &area, KeyShape shape, const Colours &c)
{
    const double cellW = area.width() / 3;
    const double cellH = area.height() / 4;
    // The grid shape is a single plate drawn before the loop, which then adds only dividers and
    // labels; the other shapes draw a separate body for each key.
    if (shape == KeyShape::Grid) {
        p.setPen(QPen(c.face.darker(160), 0.8));
        p.setBrush(c.keys);
        p.drawRoundedRect(area, 3, 3);
    }
    for (int i = 0; i < 12; ++i) {
        // The remainder gives the column and the quotient the row: index 10 is column 1 of row 3,
        // the "0" key.
        const QRectF cell(area.left() + cellW * (i % 3), area.top() + cellH * (i / 3), cellW, cellH);
        QRectF key;
        switch (shape) {
        case KeyShape::Round:
            // Sized from the cell's height alone, so keys stay nearly circular in wide cells. The
            // cell should be at least 0.92 of its height wide, or neighbours overlap.
            key = QRectF(cell.center().x() - cellH * 0.46, cell.top() + cellH * 0.06, cellH * 0.92, cellH * 0.88);
            break;
        case KeyShape::Pill:
            key = cell.adjusted(1.2, 1.0, -1.2, -1.0);
            break;
        case KeyShape::Grid:
            key = cell;
            break;
        }
        if (shape != KeyShape::Grid) {
            QLinearGradient shine(key.topLeft(), key.bottomLeft());
            shine.setColorAt(0, c.keys.lighter(115));
            shine.setColorAt(1, c.keys.darker(112));
            p.setPen(QPen(c.keys.darker(160), 0.6));
            p.setBrush(shine);
            p.drawRoundedRect(key, key.height() / 2, key.height() / 2);
        } else if (i % 3) {
            // Reached only for the second and third columns, so there is no line on the plate's
            // left edge. Rows get no divider.
            p.setPen(QPen(c.keys.darker(135), 0.6));
            p.drawLine(QPointF(cell.left(), cell.top() + 1.5), QPointF(cell.left(), cell.bottom() - 1.5));
        }
        drawPrint(p, key, KeyLabels.at(i), c.keyText, 6, true);
    }
}

// Centres the text in the box both ways and leaves its font and pen set on the painter. The pixel
// size must be above zero.
void drawPrint(QPainter &p, const QRectF &box, const QString &text, const QColor &colour, int px, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(px);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void drawLens(QPainter &p, const QPointF &centre, double radius)
{
    p.setPen(QPen(QColor(150, 155, 160), 1.0));
    p.setBrush(QColor(20, 22, 28));
    p.drawEllipse(centre, radius, radius);
    QRadialGradient glass(centre - QPointF(radius * 0.3, radius * 0.3), radius);
    glass.setColorAt(0, QColor(90, 110, 160));
    glass.setColorAt(1, QColor(10, 12, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(centre, radius * 0.6, radius * 0.6);
    p.setBrush(QColor(255, 255, 255, 170));
    // The glint sits up and to the left, matching the offset of the glass gradient, and is drawn
    // last to stay on top.
    p.drawEllipse(centre - QPointF(radius * 0.22, radius * 0.25), radius * 0.15, radius * 0.15);
}

} // namespace HandsetParts
