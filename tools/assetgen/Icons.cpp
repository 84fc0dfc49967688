// SPDX-License-Identifier: MIT
#include "Icons.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Draws the two messenger icons as vector shapes, a flower and a pair of people, on transparent
// square canvases. Shapes are placed as fractions of the side, while outline widths step up from
// 32 px, so each size is painted directly. The public functions pair each drawing with the bit
// depth wanted for it. An even petal count keeps the two blues alternating all the way round.
constexpr int PetalCount = 6;

QImage canvas(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    return image;
}

// Six round petals alternating the program's two blues round an amber heart.
QImage flower(int side)
{
    QImage image = canvas(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(side / 2.0, side / 2.0);
    const double petal = side * 0.2;
    // Leaves 0.6 px outside the petals for half the outline: 0.45 at small sizes, exactly 0.6 from
    // 32 up. At side 16 the petal radius is 3.2 and the reach 4.2.
    const double reach = side / 2.0 - petal - 0.6;
    const double outline = side >= 32 ? 1.2 : 0.9;
    for (int i = 0; i < PetalCount; ++i) {
        // Starts at the top, since y points down, and goes clockwise. Neighbouring petals overlap,
        // each covering part of the one before.
        const double angle = -M_PI / 2 + i * 2 * M_PI / PetalCount;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * reach;
        const QColor colour = i % 2 ? Palette::Cyan : Palette::TitleBlue;
        QRadialGradient shade(at - QPointF(petal * 0.35, petal * 0.35), petal * 1.3);
        shade.setColorAt(0, colour.lighter(135));
        shade.setColorAt(1, colour.darker(115));
        p.setPen(QPen(Palette::DeepBlue, outline));
        p.setBrush(shade);
        p.drawEllipse(at, petal, petal);
    }
    QRadialGradient heart(centre - QPointF(side * 0.05, side * 0.05), side * 0.2);
    heart.setColorAt(0, Palette::MarkYellow);
    heart.setColorAt(1, Palette::Amber.darker(110));
    p.setPen(QPen(Palette::DeepBlue, outline));
    p.setBrush(heart);
    // Painted last to cover the hole the petals leave at the centre.
    p.drawEllipse(centre, side * 0.17, side * 0.17);
    return image;
}

// Head and shoulders, as one path.
QPainterPath person(const QPointF &head, double scale)
{
    QPainterPath path;
    path.addEllipse(head, scale * 0.5, scale * 0.5);
    QPainterPath body;
    // The shoulders begin 0.12 of the scale below the head, so head and body stay separate
    // outlines.
    const QRectF shoulders(head.x() - scale * 0.95, head.y() + scale * 0.62, scale * 1.9, scale * 1.5);
    body.addRoundedRect(shoulders, scale * 0.8, scale * 0.8);
    return path.united(body);
}

// Two buddies, the one in front in the title blue, the other in steel.
QImage buddies(int side)
{
    QImage image = canvas(side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The front figure's shoulders would reach 1.036 of the side; the clip gives them a flat lower
    // edge at 0.94. The rear figure ends at about 0.91.
    p.setClipRect(QRectF(0, 0, side, side * 0.94));
    const double unit = side * 0.3;
    const double outline = side >= 32 ? 1.3 : 1.0;
    const auto drawPerson = [&](const QPointF &head, const QColor &colour) {
        const QPainterPath shape = person(head, unit);
        QLinearGradient shade(shape.boundingRect().topLeft(), shape.boundingRect().bottomRight());
        shade.setColorAt(0, colour.lighter(140));
        shade.setColorAt(1, colour.darker(120));
        p.setPen(QPen(Palette::NightBlue, outline));
        p.setBrush(shade);
        p.drawPath(shape);
    };
    drawPerson(QPointF(side * 0.66, side * 0.27), Palette::Steel);
    drawPerson(QPointF(side * 0.38, side * 0.40), Palette::TitleBlue);
    return image;
}

} // namespace

namespace Icons {

QList<Writers::IconImage> firstMessenger()
{
    // Every drawing keeps its alpha whatever depth stands beside it.
    return {{flower(16), 24}, {flower(24), 24}, {flower(32), 24},
            {flower(16), 32}, {flower(24), 32}, {flower(32), 32}, {flower(48), 32}};
}

QList<Writers::IconImage> secondMessenger()
{
    return {{buddies(16), 4}, {buddies(16), 8}, {buddies(16), 32},
            {buddies(32), 8}, {buddies(32), 32}, {buddies(48), 8}, {buddies(48), 32}};
}

} // namespace Icons
