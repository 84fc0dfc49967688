// SPDX-License-Identifier: MIT
#include "BoardParts.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double TextReferencePx = 40.0; // text is laid out at this size, then scaled to millimetres
constexpr double PartMarginMm = 0.35;    // clearance kept around scattered parts
const QColor LeadSilver(196, 198, 200);
const QColor PackageBlack(30, 31, 34);
const QColor ShieldEdge(96, 100, 106);

// Gives a colour at a percentage of its brightness. QColor::darker takes the inverse factor, so 84
// becomes 10000 / 84 = 119, which divides the brightness by 1.19. The percentage must be above
// zero.
QColor shade(const QColor &c, int percent)
{
    return percent >= 100 ? c.lighter(percent) : c.darker(10000 / percent);
}

} // namespace

// The gradient is fixed to the coordinates of the given rectangle, so a brush has to be made for
// each shape; used elsewhere it would show mostly one of its end colours.
QBrush goldBrush(const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(240, 214, 140));
    g.setColorAt(0.45, QColor(222, 186, 104));
    g.setColorAt(1.0, QColor(176, 136, 62));
    return g;
}

// Collects the places scattered parts must keep clear of before anything is drawn. One random
// source serves all drawing, so adding, dropping or reordering calls that draw from it changes
// everything scattered after them.
BoardPainter::BoardPainter(QPainter &painter, const QSizeF &boardMm, const QList<Part> &parts,
                           const BoardColours &colours, std::uint32_t seed)
    : m_painter(painter), m_boardMm(boardMm), m_parts(parts), m_colours(colours), m_random(seed)
{
    // Copper runs beneath the parts, and the passives and test pad entries are areas to scatter
    // into, so none of these blocks space; listed as occupied, a scatter area would reject its own
    // parts. Holes, silk texts and cutouts do count.
    for (const Part &part : parts) {
        switch (part.kind) {
        case PartKind::Pour:
        case PartKind::Traces:
        case PartKind::Passives:
        case PartKind::TestPads:
            break;
        default:
            m_occupied << part.mm;
        }
    }
}

// Has to run before any part is drawn: it paints over the whole board area and leaves a clip on
// the painter.
void BoardPainter::drawBody()
{
    const QRectF board(QPointF(0, 0), m_boardMm);
    QPainterPath outline;
    outline.addRoundedRect(board, 2.5, 2.5);
    for (const Part &part : m_parts) {
        if (part.kind == PartKind::Cutout) {
            QPainterPath notch;
            notch.addRoundedRect(part.mm, 1.2, 1.2);
            outline = outline.subtracted(notch);
        }
    }
    // The board's shadow on the mat, then its laminate edge, then the mask.
    m_painter.setPen(Qt::NoPen);
    // Four faint copies overlap most close to the board and least at the farthest offset, so the
    // shadow fades outwards.
    for (int i = 4; i >= 1; --i) {
        m_painter.setBrush(QColor(0, 0, 0, 34));
        m_painter.drawPath(outline.translated(0.25 * i, 0.35 * i));
    }
    m_painter.setBrush(QColor(196, 180, 132));
    m_painter.drawPath(outline);
    QLinearGradient maskLight(board.topLeft(), board.bottomRight());
    maskLight.setColorAt(0.0, shade(m_colours.mask, 118));
    maskLight.setColorAt(0.55, m_colours.mask);
    maskLight.setColorAt(1.0, shade(m_colours.mask, 84));
    m_painter.setBrush(maskLight);
    m_painter.setPen(QPen(shade(m_colours.mask, 60), 0.18));
    m_painter.drawPath(outline);
    m_painter.setBrush(Qt::NoBrush);
    // A faint light line, moved slightly up and left, makes that edge look lit from the same side
    // as the mask gradient.
    m_painter.setPen(QPen(QColor(255, 255, 255, 40), 0.12));
    m_painter.drawPath(outline.translated(-0.06, -0.06));
    // The clip stays set after this method, so whatever part shadows, pins or labels reach over
    // the edge or into a cutout is cut off. The board's own shadow had to be painted before it.
    m_painter.setClipPath(outline);
    // Silk frame a little in from the edge, as board houses print it.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(QColor(m_colours.silk.red(), m_colours.silk.green(), m_colours.silk.blue(), 120), 0.15));
    m_painter.drawRoundedRect(board.adjusted(1.2, 1.2, -1.2, -1.2), 1.6, 1.6);
}

// The meaning of count depends on the kind: groups, columns, contacts or pins, and for a shield
// just whether it has vent holes. Later calls paint over earlier ones, so the caller's order
// decides what lies on top.
void BoardPainter::draw(const Part &part)
{
    const QRectF &r = part.mm;
    switch (part.kind) {
    case PartKind::Pour: drawPour(r); break;
    case PartKind::Traces: drawTraces(r, part.count); break;
    case PartKind::Shield: drawShield(r, part.count > 0, part.text); break;
    case PartKind::Chip: drawOutline(r); drawChip(r, part.text); break;
    case PartKind::Qfp: drawOutline(r); drawQfp(r, part.text); break;
    case PartKind::Passives: drawPassives(r, part.count); break;
    case PartKind::KeyPads: drawKeyPads(r, part.count); break;
    case PartKind::SystemConnector: drawSystemConnector(r, part.count); break;
    case PartKind::SimHolder: drawSimHolder(r); break;
    case PartKind::BatteryPads: drawBatteryPads(r, part.count); break;
    case PartKind::FlexConnector: drawFlexConnector(r, part.count); break;
    case PartKind::Crystal: drawCrystal(r, part.text); break;
    case PartKind::TestPads: drawTestPads(r, part.count); break;
    case PartKind::Hole: drawHole(r); break;
    case PartKind::Cutout: break; // part of the outline
    case PartKind::Silk: drawSilk(r, part.text); break;
    }
}

// Paints a round gold pad inside a darker mask opening that reaches 0.25 mm past it, with a glint
// at the upper left.
void BoardPainter::drawProbePad(const QPointF &centre, double diameter)
{
    const QRectF pad(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(shade(m_colours.mask, 70));
    m_painter.drawEllipse(pad.adjusted(-0.25, -0.25, 0.25, 0.25)); // mask opening
    m_painter.setBrush(goldBrush(pad));
    m_painter.drawEllipse(pad);
    m_painter.setBrush(QColor(255, 246, 210, 150));
    m_painter.drawEllipse(QRectF(pad.x() + diameter * 0.2, pad.y() + diameter * 0.15, diameter * 0.35,
                                 diameter * 0.25));
}

void BoardPainter::drawPour(const QRectF &r)
{
    m_painter.setPen(Qt::NoPen);
    QColor c = m_colours.copper;
    // Partly transparent, so the mask colour still tints the copper beneath it.
    c.setAlpha(150);
    m_painter.setBrush(c);
    m_painter.drawRoundedRect(r, 0.8, 0.8);
    // Stitching vias along the pour's edge.
    for (double x = r.left() + 1.2; x < r.right() - 0.6; x += 2.4) {
        // Only the top and bottom edges get vias. A pour 10 mm wide has them at 1.2, 3.6, 6.0 and
        // 8.4 from its left side.
        drawVia({x, r.top() + 0.8});
        drawVia({x, r.bottom() - 0.8});
    }
}

void BoardPainter::drawTraces(const QRectF &r, int count)
{
    static const double Angles[] = {0, 45, 90, 135, 180, 225, 270, 315};
    for (int i = 0; i < count; ++i) {
        QPointF at(m_random.between(r.left(), r.right()), m_random.between(r.top(), r.bottom()));
        QPainterPath path(at);
        // Doubling gives an even index into the angle table, which is a multiple of 90 degrees.
        int heading = m_random.below(4) * 2; // start straight, bend by 45 degrees
        const int segments = 2 + m_random.below(3);
        for (int s = 0; s < segments; ++s) {
            const double length = m_random.between(2.0, 9.0);
            const double angle = Angles[heading] * M_PI / 180.0;
            QPointF next = at + QPointF(std::cos(angle), std::sin(angle)) * length;
            // Each coordinate is limited on its own to keep the trace inside its area, so a
            // diagonal segment that meets the border can end at an angle other than 45 degrees.
            next.setX(std::clamp(next.x(), r.left(), r.right()));
            next.setY(std::clamp(next.y(), r.top(), r.bottom()));
            path.lineTo(next);
            at = next;
            // Adding 7 modulo 8 is one step back without ever going negative: from heading 0 the
            // next is 1 or 7, meaning 45 or 315 degrees.
            heading = (heading + (m_random.chance(0.5) ? 1 : 7)) % 8;
        }
        const double width = m_random.chance(0.2) ? 0.45 : 0.22;
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(QPen(m_colours.copper, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.drawPath(path);
        // By now the running point is at the end of the trace, so the start is read back from the
        // path. Both vias come after the line in order to cover its ends.
        drawVia(path.pointAtPercent(0));
        drawVia(at);
    }
}

void BoardPainter::drawVia(const QPointF &centre)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(shade(m_colours.copper, 112));
    m_painter.drawEllipse(centre, 0.3, 0.3);
    m_painter.setBrush(shade(m_colours.mask, 55));
    m_painter.drawEllipse(centre, 0.13, 0.13);
}

// Must be called before the part itself is painted, as the part hides all but the lower right rim.
// It leaves the painter without a pen, and callers that want an outline set their own.
void BoardPainter::drawShadow(const QRectF &r, double radius)
{
    m_painter.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        m_painter.setBrush(QColor(0, 0, 0, 40));
        m_painter.drawRoundedRect(r.translated(0.15 * i, 0.22 * i), radius, radius);
    }
}

void BoardPainter::drawShield(const QRectF &r, bool vented, const QString &text)
{
    drawShadow(r, 0.6);
    QLinearGradient metal(r.topLeft(), r.bottomRight());
    metal.setColorAt(0.0, QColor(206, 210, 214));
    metal.setColorAt(0.38, QColor(228, 231, 234));
    metal.setColorAt(0.52, QColor(178, 183, 189));
    metal.setColorAt(1.0, QColor(150, 155, 162));
    m_painter.setBrush(metal);
    m_painter.setPen(QPen(ShieldEdge, 0.2));
    m_painter.drawRoundedRect(r, 0.6, 0.6);
    // The folded rim reads as a second, darker outline.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(QColor(132, 137, 144), 0.18));
    m_painter.drawRoundedRect(r.adjusted(0.7, 0.7, -0.7, -0.7), 0.4, 0.4);

    const QPointF pickUp = r.center();
    // At most 4 mm and never more than a quarter of either side, so the circle stays well inside
    // small cans: 12 x 20 gives 3.
    const double pickUpRadius = std::min({4.0, r.width() / 4, r.height() / 4});
    if (vented) {
        constexpr double Pitch = 2.2;
        m_painter.setPen(Qt::NoPen);
        for (double y = r.top() + 2.0; y < r.bottom() - 1.6; y += Pitch) {
            for (double x = r.left() + 2.0; x < r.right() - 1.6; x += Pitch) {
                // Keeps hole centres 1 mm away from the pick-up circle; with a hole radius of 0.42
                // more than half a millimetre of plain metal remains.
                if (std::hypot(x - pickUp.x(), y - pickUp.y()) < pickUpRadius + 1.0)
                    continue;
                m_painter.setBrush(QColor(34, 38, 40));
                m_painter.drawEllipse(QPointF(x, y), 0.42, 0.42);
                m_painter.setBrush(QColor(255, 255, 255, 70));
                m_painter.drawEllipse(QPointF(x + 0.18, y + 0.22), 0.2, 0.12);
            }
        }
    }
    // Smooth pick-up area where the placement nozzle grips the can.
    QRadialGradient dimple(pickUp, pickUpRadius);
    dimple.setColorAt(0.0, QColor(232, 234, 236, 120));
    dimple.setColorAt(1.0, QColor(200, 204, 208, 40));
    m_painter.setBrush(dimple);
    m_painter.setPen(QPen(QColor(160, 165, 170, 140), 0.1));
    m_painter.drawEllipse(pickUp, pickUpRadius, pickUpRadius);
    if (!text.isEmpty())
        drawText(QRectF(pickUp.x() - pickUpRadius, pickUp.y() - 0.8, 2 * pickUpRadius, 1.6), text,
                 QColor(118, 124, 132), 1.0, true);
}

void BoardPainter::drawChip(const QRectF &r, const QString &text)
{
    drawShadow(r, 0.3);
    QLinearGradient body(r.topLeft(), r.bottomRight());
    body.setColorAt(0.0, QColor(52, 53, 58));
    body.setColorAt(1.0, PackageBlack);
    m_painter.setBrush(body);
    m_painter.setPen(QPen(QColor(74, 75, 80), 0.14));
    m_painter.drawRoundedRect(r, 0.3, 0.3);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(16, 16, 18));
    // The pin 1 dot grows with the package: a 10 x 8 chip has a radius of 0.63 and its centre 1.26
    // from the top and left edges. It marks the same corner as the longer arms in drawOutline.
    const double dot = std::min(r.width(), r.height()) * 0.06 + 0.15;
    m_painter.drawEllipse(QPointF(r.left() + 2 * dot, r.top() + 2 * dot), dot, dot);
    // A fifth of the height at most, so a chip 4 mm high gets 0.8 mm text.
    const double lineHeight = std::min(1.2, r.height() / 5);
    drawText(r.adjusted(0.5, 0, -0.5, 0), text, QColor(158, 160, 164), lineHeight);
}

// The rectangle includes the leads; the body is what remains after taking 0.9 mm off every side.
void BoardPainter::drawQfp(const QRectF &r, const QString &text)
{
    constexpr double Pitch = 0.5;
    constexpr double LeadLength = 0.9;
    const QRectF body = r.adjusted(LeadLength, LeadLength, -LeadLength, -LeadLength);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(LeadSilver);
    // The leads reach 0.2 mm under the body, which is drawn last and hides their inner ends. A
    // body 8.2 mm wide gets 14 leads on its top edge, from 0.8 to 7.3 in steps of 0.5.
    for (double x = body.left() + 0.8; x < body.right() - 0.6; x += Pitch) {
        m_painter.drawRect(QRectF(x - 0.12, r.top(), 0.24, LeadLength + 0.2));
        m_painter.drawRect(QRectF(x - 0.12, body.bottom() - 0.2, 0.24, LeadLength + 0.2));
    }
    for (double y = body.top() + 0.8; y < body.bottom() - 0.6; y += Pitch) {
        m_painter.drawRect(QRectF(r.left(), y - 0.12, LeadLength + 0.2, 0.24));
        m_painter.drawRect(QRectF(body.right() - 0.2, y - 0.12, LeadLength + 0.2, 0.24));
    }
    drawChip(body, text);
}

// Only answers whether a spot is free. Callers that use the spot must add it to m_occupied
// themselves, or the next part may land on it.
bool BoardPainter::isFree(const QRectF &r) const
{
    // Nothing is scattered within 1 mm of the board's edge.
    const QRectF board(QPointF(1.0, 1.0), m_boardMm - QSizeF(2.0, 2.0));
    if (!board.contains(r))
        return false;
    const QRectF padded = r.adjusted(-PartMarginMm, -PartMarginMm, PartMarginMm, PartMarginMm);
    for (const QRectF &taken : m_occupied) {
        if (taken.intersects(padded))
            return false;
    }
    return true;
}

// Small parts come in rows of the same size and direction, as placed by
// the assembly machine, so they are scattered as groups.
void BoardPainter::drawPassives(const QRectF &r, int groups)
{
    // Twelve tries per group on average bound the search, so a crowded area ends up with fewer
    // groups instead of looping forever. Failed tries use up random numbers too.
    for (int attempt = 0, placed = 0; placed < groups && attempt < groups * 12; ++attempt) {
        const bool large = m_random.chance(0.3);
        const QSizeF size = large ? QSizeF(1.6, 0.8) : QSizeF(1.0, 0.5);
        const bool horizontal = m_random.chance(0.5);
        const QSizeF body = horizontal ? size : size.transposed();
        const int n = 2 + m_random.below(5);
        const double gap = large ? 0.6 : 0.45;
        // Parts are lined up side by side across their long direction, so horizontal parts form a
        // column and upright ones a row.
        const QPointF step = horizontal ? QPointF(0, body.height() + gap) : QPointF(body.width() + gap, 0);
        const QPointF origin(m_random.between(r.left(), r.right() - body.width()),
                             m_random.between(r.top(), r.bottom() - body.height()));
        // Spans n bodies and the n - 1 gaps between them. Three large horizontal parts step by 1.4
        // and make a group of 1.6 x 3.6.
        const QRectF group(origin, QSizeF(body.width() + step.x() * (n - 1), body.height() + step.y() * (n - 1)));
        // The random origin only ensures that the first part fits, so the whole group is tested
        // against the area here.
        if (!r.contains(group) || !isFree(group))
            continue;
        m_occupied << group;
        ++placed;
        for (int i = 0; i < n; ++i)
            drawPassive(QRectF(origin + step * i, body), horizontal);
        if (m_random.chance(0.6))
            labelGroup(group, horizontal, large);
    }
}

// A reference designator printed beside a group, where there is room.
void BoardPainter::labelGroup(const QRectF &group, bool horizontal, bool capacitors)
{
    constexpr double Height = 0.75;
    // Large parts are always marked C; of the small ones about 40% are. The number has three
    // digits, so the text is four characters long.
    const QString text = QString(capacitors || m_random.chance(0.4) ? QLatin1Char('C') : QLatin1Char('R'))
        + QString::number(100 + m_random.below(800));
    // An estimate of half the height per character, which gives 1.5 mm for four.
    const double width = Height * 0.5 * text.size();
    const QList<QRectF> spots = horizontal
        ? QList<QRectF>{QRectF(group.right() + 0.4, group.center().y() - Height / 2, width, Height),
                        QRectF(group.left() - 0.4 - width, group.center().y() - Height / 2, width, Height)}
        : QList<QRectF>{QRectF(group.center().x() - width / 2, group.top() - 0.3 - Height, width, Height),
                        QRectF(group.center().x() - width / 2, group.bottom() + 0.3, width, Height)};
    for (const QRectF &spot : spots) {
        if (isFree(spot)) {
            // Reserves the spot so that later parts and labels keep off the text. If no spot is
            // free, the group simply stays unlabelled.
            m_occupied << spot;
            // QPainter clips text to its rectangle, so it gets some extra room in case the real
            // text is wider than the estimate.
            drawText(spot.adjusted(-0.5, -0.2, 0.5, 0.2), text, m_colours.silk, Height);
            return;
        }
    }
}

// Silkscreen corner marks around a package, pin 1 corner closed.
void BoardPainter::drawOutline(const QRectF &r)
{
    const QRectF o = r.adjusted(-0.3, -0.3, 0.3, 0.3);
    // Arms are a fifth of the shorter side, and those at the top left are half as long again to
    // tell pin 1. An 8 x 8 package has arms of 1.72 and 2.58.
    const double arm = std::min(o.width(), o.height()) * 0.2;
    QPainterPath marks;
    marks.moveTo(o.left(), o.top() + arm * 1.5);
    marks.lineTo(o.left(), o.top());
    marks.lineTo(o.left() + arm * 1.5, o.top());
    marks.moveTo(o.right() - arm, o.top());
    marks.lineTo(o.right(), o.top());
    marks.lineTo(o.right(), o.top() + arm);
    marks.moveTo(o.right(), o.bottom() - arm);
    marks.lineTo(o.right(), o.bottom());
    marks.lineTo(o.right() - arm, o.bottom());
    marks.moveTo(o.left() + arm, o.bottom());
    marks.lineTo(o.left(), o.bottom());
    marks.lineTo(o.left(), o.bottom() - arm);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(m_colours.silk, 0.14, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    m_painter.drawPath(marks);
}

// Painted from the bottom up: solder pads that show slightly around the part, then the body, then
// the metal end caps over its two ends.
void BoardPainter::drawPassive(const QRectF &body, bool horizontal)
{
    // The caps lie at the ends of the long side, so their length is taken from that side: 0.352 on
    // a part 1.6 long.
    const double cap = (horizontal ? body.width() : body.height()) * 0.22;
    const QRectF pads = body.adjusted(-0.12, -0.08, 0.12, 0.08);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(goldBrush(pads));
    m_painter.drawRect(pads);
    static const QColor Bodies[] = {QColor(176, 140, 94), QColor(128, 94, 62), QColor(30, 30, 32),
                                    QColor(120, 118, 112), QColor(30, 30, 32), QColor(168, 132, 88)};
    // The bound must match the number of entries in the table. Near-black is listed twice, which
    // gives it double the weight.
    const QColor colour = Bodies[m_random.below(6)];
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(115));
    m_painter.setBrush(g);
    m_painter.drawRect(body);
    m_painter.setBrush(QColor(214, 214, 208));
    if (horizontal) {
        m_painter.drawRect(QRectF(body.left(), body.top(), cap, body.height()));
        m_painter.drawRect(QRectF(body.right() - cap, body.top(), cap, body.height()));
    } else {
        m_painter.drawRect(QRectF(body.left(), body.top(), body.width(), cap));
        m_painter.drawRect(QRectF(body.left(), body.bottom() - cap, body.width(), cap));
    }
}

void BoardPainter::drawTestPads(const QRectF &r, int count)
{
    // As with the passives, the tries are limited, here to 20 per pad, so fewer pads than asked
    // for may appear. Both methods share m_occupied, so whichever is drawn first gets first pick
    // of the space.
    for (int attempt = 0, placed = 0; placed < count && attempt < count * 20; ++attempt) {
        const double d = m_random.chance(0.5) ? 1.0 : 1.3;
        const QRectF pad(m_random.between(r.left(), r.right() - d), m_random.between(r.top(), r.bottom() - d), d, d);
        if (!isFree(pad))
            continue;
        m_occupied << pad;
        ++placed;
        drawProbePad(pad.center(), d);
    }
}

// Font pixel sizes are whole numbers, too coarse for text about a millimetre high, so it is laid
// out at 40 pixels and the painter is scaled down. The height must be above zero, because the
// rectangle is divided by the scale.
void BoardPainter::drawText(const QRectF &r, const QString &text, const QColor &colour, double heightMm,
                            bool bold)
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(int(TextReferencePx));
    font.setBold(bold);
    const double scale = heightMm / TextReferencePx;
    // Besides the transform, this keeps the caller's pen and font from being changed.
    m_painter.save();
    m_painter.translate(r.center());
    m_painter.scale(scale, scale);
    m_painter.setFont(font);
    m_painter.setPen(colour);
    // The rectangle is enlarged by the same factor the painter shrinks by. For 1.2 mm text the
    // scale is 0.03, so 6 x 2 mm becomes about 200 x 67 and lands back on its true size.
    const QSizeF box = r.size() / scale;
    m_painter.drawText(QRectF(QPointF(-box.width() / 2, -box.height() / 2), box), Qt::AlignCenter, text);
    m_painter.restore();
}

void BoardPainter::drawSilk(const QRectF &r, const QString &text)
{
    // The text follows the height of its rectangle up to 1.6 mm; a taller rectangle only adds
    // space around it.
    drawText(r, text, m_colours.silk, std::min(r.height(), 1.6));
}
