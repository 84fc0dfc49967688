// SPDX-License-Identifier: MIT
#include "BoardMarks.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double ThumbnailWidth = 271.0;
constexpr double ThumbnailHeight = 157.0;

// Sizes are in pixels rather than points, so marks don't depend on the image's resolution setting.
// The size is rounded and never falls below 9: 12.6 gives 13, and 7.4 gives 9.
QFont markFont(double pixels, bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(9, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// Text with a dark halo, readable on any part of the board.
void drawHaloText(QPainter &painter, const QPointF &baseline, const QString &text, const QFont &font,
                  const QColor &colour, double halo)
{
    // The text becomes a path so that the very same outline can be stroked and then filled. Half
    // of a stroke falls inside the letters, so the pen is twice the halo width, and the fill that
    // follows covers the inner half.
    QPainterPath path;
    path.addText(baseline, font, text);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 190), halo * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

// The one of eight compass directions that points furthest from every
// direction in `avoid`, as seen from `origin`.
QPointF clearDirection(const QPointF &origin, const QList<QPointF> &avoid)
{
    QPointF best(1, 0);
    // Starting below any real clearance makes the first direction win at once. With nothing to
    // avoid, all eight tie and the text goes to the right.
    double bestClearance = -1;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4;
        const QPointF dir(std::cos(angle), std::sin(angle));
        double clearance = M_PI;
        for (const QPointF &point : avoid) {
            const QPointF d = point - origin;
            // The remainder wraps the difference into half a turn either way, so that 350 and 10
            // degrees count as 20 apart, not 340.
            const double between = std::abs(std::remainder(std::atan2(d.y(), d.x()) - angle, 2 * M_PI));
            clearance = std::min(clearance, between);
        }
        // The small margin lets the earliest direction win a tie instead of leaving it to
        // rounding. With points to the left and right, straight down and straight up both clear by
        // 90 degrees, and down, tested first, is kept.
        if (clearance > bestClearance + 1e-9) {
            best = dir;
            bestClearance = clearance;
        }
    }
    return best;
}

// Yellow text next to `anchor`, at least `gap` away, on its clearest side.
void drawHaloTextAround(QPainter &painter, const QPointF &anchor, double gap, const QList<QPointF> &avoid,
                        const QString &text, const QFont &font, double halo)
{
    const QFontMetricsF metrics(font);
    // Cap height is used rather than line height, so text in capitals is centred on what is really
    // visible.
    const QSizeF size(metrics.horizontalAdvance(text), metrics.capHeight());
    const QPointF dir = clearDirection(anchor, avoid);
    // Push the text's centre out until its box clears the gap circle.
    const QPointF centre = anchor + QPointF(dir.x() * (gap + size.width() / 2 + halo),
                                            dir.y() * (gap + size.height() / 2 + halo));
    // The path starts at the left end of the baseline, so the centre is moved left by half the
    // width and down by half the cap height.
    drawHaloText(painter, centre + QPointF(-size.width() / 2, size.height() / 2), text, font, Palette::MarkYellow,
                 halo);
}

// The two points must differ, because the direction is found by dividing by their distance.
void drawArrow(QPainter &painter, const QPointF &from, const QPointF &to, double width)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    const double head = width * 4.2;
    // The shaft ends at the back of the head; run to the tip, its round cap would blunt the point.
    const QPointF base = to - unit * head;
    QPainterPath shaft(from);
    shaft.lineTo(base);
    QPolygonF tip({to, base + normal * head * 0.55, base - normal * head * 0.55});

    // A wider white arrow goes down first as an outline. At 2.2 times the width it shows 0.6 of a
    // width on both sides of the red shaft.
    painter.setPen(QPen(Qt::white, width + width * 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(shaft);
    painter.drawPolygon(tip);
    painter.setPen(QPen(Palette::MarkRed, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Palette::MarkRed);
    painter.drawPath(shaft);
    painter.setPen(QPen(Palette::MarkRed, width * 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(tip);
}

} // namespace

namespace BoardMarks {

// The tighter side decides, since the whole picture has to fit. An image of 1084 x 471 gives 4 and
// 3, so the result is 4, and a mark meant to be 6 pixels in the window must be drawn 24 pixels
// wide.
double thumbnailShrink(const QSize &image)
{
    return std::max(image.width() / ThumbnailWidth, image.height() / ThumbnailHeight);
}

void drawBench(QPainter &painter, const QRectF &image, const QColor &top, const QColor &bottom)
{
    QLinearGradient mat(image.topLeft(), image.bottomRight());
    mat.setColorAt(0, top);
    mat.setColorAt(1, bottom);
    painter.fillRect(image, mat);
}

void drawLighting(QPainter &painter, const QRectF &image)
{
    // The lamp sits 30% across and 20% down. It ends in full transparency, so nothing changes
    // beyond its radius.
    QRadialGradient lamp(image.left() + image.width() * 0.3, image.top() + image.height() * 0.2,
                         std::max(image.width(), image.height()) * 0.7);
    lamp.setColorAt(0, QColor(255, 250, 235, 34));
    lamp.setColorAt(1, QColor(255, 250, 235, 0));
    painter.fillRect(image, lamp);

    // The radius is half the diagonal, so full darkness is reached exactly in the corners. On an
    // 800 x 600 image that is 500, and darkening starts 275 from the centre.
    QRadialGradient vignette(image.center(), std::hypot(image.width(), image.height()) / 2);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 90));
    painter.fillRect(image, vignette);
}

// The painting order matters: the ring covers the end of the jumper, and the label box comes last
// to cover the tail of the arrow. Sizes are given in window pixels times the shrink factor, with a
// lower limit for small images.
void drawTestPoint(QPainter &painter, const QRectF &image, const TestPointMark &mark)
{
    const double s = thumbnailShrink(image.size().toSize());
    const double ring = std::max(3.0, 1.5 * s);
    const double radius = std::max(11.0, 6.5 * s);

    // Yellow dashed jumper from the test point to ground, as the technician wires it.
    const double jumper = std::max(2.0, 0.9 * s);
    painter.setBrush(Qt::NoBrush);
    // A solid dark line, 2 pixels wider, backs the dashes so they show on a light board. The
    // yellow pen has flat caps because longer caps would eat into the gaps.
    painter.setPen(QPen(QColor(0, 0, 0, 150), jumper + 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(mark.pad, mark.ground);
    painter.setPen(QPen(Palette::MarkYellow, jumper, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(mark.pad, mark.ground);
    painter.setPen(QPen(Qt::black, std::max(1.0, jumper * 0.5)));
    painter.setBrush(Palette::MarkYellow);
    painter.drawEllipse(mark.ground, jumper * 1.6, jumper * 1.6);
    const QFont small = markFont(std::max(10.0, 4.2 * s));
    // The only direction to avoid is the pad's, so the label lands on the far side from the
    // jumper.
    drawHaloTextAround(painter, mark.ground, jumper * 2.5, {mark.pad}, QStringLiteral("GND"), small,
                       std::max(1.5, 0.6 * s));

    // The ring: red over yellow so it stands out on green, blue and metal.
    painter.setBrush(Qt::NoBrush);
    // Three circles of one radius with ever thinner pens leave a pixel of black and a pixel of
    // yellow on both edges of the red.
    painter.setPen(QPen(QColor(0, 0, 0, 160), ring + 4));
    painter.drawEllipse(mark.pad, radius, radius);
    painter.setPen(QPen(Palette::MarkYellow, ring + 2));
    painter.drawEllipse(mark.pad, radius, radius);
    painter.setPen(QPen(Palette::MarkRed, ring));
    painter.drawEllipse(mark.pad, radius, radius);

    // "TP" beside the ring, clear of the arrow and the jumper.
    const QFont tpFont = markFont(std::max(12.0, 6.0 * s));
    drawHaloTextAround(painter, mark.pad, radius + ring, {mark.labelAt, mark.ground}, QStringLiteral("TP"), tpFont,
                       std::max(1.5, 0.7 * s));

    // Label box and the arrow from it to the ring.
    const QFont labelFont = markFont(std::max(11.0, 5.4 * s));
    const QFontMetricsF metrics(labelFont);
    const double padX = metrics.height() * 0.45;
    const QSizeF boxSize(metrics.horizontalAdvance(mark.label) + 2 * padX, metrics.height() * 1.35);
    QRectF box(mark.labelAt - QPointF(boxSize.width() / 2, boxSize.height() / 2), boxSize);
    // Keeps the box 2 pixels inside the image. The box must be at least 4 pixels smaller than the
    // image each way, as std::clamp needs its lower limit not to exceed the upper one.
    box.moveLeft(std::clamp(box.left(), image.left() + 2, image.right() - box.width() - 2));
    box.moveTop(std::clamp(box.top(), image.top() + 2, image.bottom() - box.height() - 2));

    // Measured from the box after clamping, not from labelAt, so the arrow still leaves the box
    // when it was moved. The pad must not lie on the box centre, since the length is a divisor
    // below.
    const QPointF toPad = mark.pad - box.center();
    const double toPadLength = std::hypot(toPad.x(), toPad.y());
    // The arrow stops one ring width short of the ring's red edge: with a ring of 6 and a radius
    // of 26, the tip is 35 from the pad's centre and the edge at 29.
    const QPointF tip = mark.pad - toPad / toPadLength * (radius + ring * 1.5);
    const double halfW = box.width() / 2;
    const double halfH = box.height() / 2;
    // The fraction of the way to the pad at which the line leaves the box, whichever side it meets
    // first. For a 100 x 40 box and a pad 200 right and 50 down, it is min(0.25, 0.4) = 0.25, a
    // point on the right side. The tiny lower limit avoids dividing by zero on level or upright
    // lines.
    const double edge = std::min(halfW / std::max(1e-6, std::abs(toPad.x())), halfH / std::max(1e-6, std::abs(toPad.y())));
    drawArrow(painter, box.center() + toPad * edge, tip, std::max(2.0, 1.1 * s));

    const double corner = boxSize.height() * 0.25;
    painter.setPen(QPen(QColor(0, 0, 0, 140), std::max(2.0, 0.8 * s)));
    painter.setBrush(Palette::MarkRed);
    painter.drawRoundedRect(box, corner, corner);
    painter.setPen(QPen(Palette::MarkYellow, std::max(1.0, 0.35 * s)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), corner * 0.8, corner * 0.8);
    painter.setFont(labelFont);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, mark.label);
}

void drawModelName(QPainter &painter, const QRectF &image, const QString &name, Corner corner)
{
    const double s = thumbnailShrink(image.size().toSize());
    const QFont font = markFont(std::max(11.0, 6.0 * s));
    const QFontMetricsF metrics(font);
    const double pad = metrics.height() * 0.35;
    const double accent = std::max(3.0, 1.2 * s);
    // The accent strip is added on top of the padding, and the text is later centred in what lies
    // right of it, so the name doesn't look pushed to one side.
    const QSizeF size(metrics.horizontalAdvance(name) + 2 * pad + accent, metrics.height() + pad);
    const double margin = std::max(4.0, 2.5 * s);
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // The box is measured inward from its corner, so a longer name grows away from the image's
    // edge.
    const QRectF box(QPointF(left ? image.left() + margin : image.right() - margin - size.width(),
                             top ? image.top() + margin : image.bottom() - margin - size.height()),
                     size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(8, 14, 26, 185));
    painter.drawRoundedRect(box, pad * 0.6, pad * 0.6);
    painter.setBrush(Palette::TitleBlue);
    painter.drawRect(QRectF(box.left(), box.top(), accent, box.height()));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(accent, 0, 0, 0), Qt::AlignCenter, name);
}

} // namespace BoardMarks
