// SPDX-License-Identifier: MIT
#include "SchematicPainter.h"

#include "Palette.h"

#include <QPainterPath>

namespace {

// Draws wiring-diagram symbols onto a QImage owned by the caller, in image pixel coordinates. One
// QPainter is opened on the image at construction, and the drawing methods share it; each sets the
// pen, brush or font it needs first, because the painter keeps whatever the previous call left.
// Nothing is retained but pixels, so later calls paint over earlier ones and drawSheet, which
// fills the whole page, has to come first. connectorPin and phoneConnector use the same row
// spacing, so wires placed with the one meet the rows drawn by the other.
constexpr double WireWidth = 1.6;
// The dot is 5.2 across, over three times the wire width, so it stands out on the line.
constexpr double JunctionRadius = 2.6;
constexpr int GridStep = 10;
const QColor GridLine(228, 235, 244);
const QColor BlockFill(236, 243, 251);
const QColor ContactGold(214, 172, 74);

} // namespace

const QColor SchematicPainter::Ink(24, 30, 40);
const QColor SchematicPainter::Grey(150, 156, 166);
const QColor SchematicPainter::Red(204, 34, 34);
const QColor SchematicPainter::Green(24, 140, 64);
const QColor SchematicPainter::Blue(22, 92, 200);

// Both members refer to the caller's image, so it has to outlive this object.
SchematicPainter::SchematicPainter(QImage &image) : m_image(image), m_painter(&image)
{
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

// Sizes are in pixels rather than points, so lettering does not change with the resolution
// recorded in the image.
QFont SchematicPainter::font(int px, bool bold) const
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void SchematicPainter::drawSheet(const QString &title, const QString &drawingNumber)
{
    const QRectF page(0, 0, m_image.width(), m_image.height());
    m_painter.fillRect(page, Palette::Paper);
    m_painter.setPen(QPen(GridLine, 1));
    // The half-pixel offset makes a 1-pixel line cover exactly one column; on a whole coordinate,
    // antialiasing would smear it over two.
    for (int x = GridStep; x < m_image.width(); x += GridStep)
        m_painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, page.height()));
    for (int y = GridStep; y < m_image.height(); y += GridStep)
        m_painter.drawLine(QPointF(0, y + 0.5), QPointF(page.width(), y + 0.5));

    // drawRect fills with the current brush, which must be off here or the frame would cover the
    // paper and grid.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(Palette::DeepBlue, 1.5));
    m_painter.drawRect(page.adjusted(3.5, 3.5, -3.5, -3.5));
    // The bar covers y 4 to 24, so drawings have to start below it.
    const QRectF titleBar(4, 4, page.width() - 8, 20);
    m_painter.fillRect(titleBar, Palette::DeepBlue);
    m_painter.setFont(font(11, true));
    m_painter.setPen(Qt::white);
    // Title and number share this box, one aligned left and one right. Nothing measures them, so
    // together they must fit the page width less 24.
    m_painter.drawText(titleBar.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    m_painter.setFont(font(9, false));
    m_painter.setPen(Palette::Cyan);
    m_painter.drawText(titleBar.adjusted(8, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, drawingNumber);
}

void SchematicPainter::wire(const QList<QPointF> &points, const QColor &colour, bool white)
{
    // front() needs at least one point, so an empty list is not allowed. Using one path gives
    // mitred corners, where separate flat-capped lines would leave notches.
    QPainterPath path(points.front());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    // With a brush set, drawPath would fill the area enclosed by a bent wire.
    m_painter.setBrush(Qt::NoBrush);
    // The path is stroked twice: dark grey at 3.8, then white at 1.6 on top, which leaves 1.1 of
    // outline on each side. `colour` plays no part here.
    if (white) {
        m_painter.setPen(QPen(Grey.darker(130), WireWidth + 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        m_painter.drawPath(path);
        m_painter.setPen(QPen(Qt::white, WireWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    } else {
        m_painter.setPen(QPen(colour, WireWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    m_painter.drawPath(path);
}

void SchematicPainter::junction(const QPointF &at, const QColor &colour)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour);
    m_painter.drawEllipse(at, JunctionRadius, JunctionRadius);
}

// `at` is the top of an 8-pixel lead. The bars below it are 14, 9 and 4 long and 3 apart, so the
// symbol ends 14 below `at`.
void SchematicPainter::ground(const QPointF &at)
{
    m_painter.setPen(QPen(Ink, 1.4, Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(at, at + QPointF(0, 8));
    for (int i = 0; i < 3; ++i) {
        const double half = 7.0 - i * 2.5;
        const double y = at.y() + 8 + i * 3;
        m_painter.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
}

// Points right and spans exactly `length`. From x 300 with length 20, the triangle runs from 304
// to 315, the bar stands at 315 reaching 9 up and down, and the leads fill 300-304 and 315-320.
void SchematicPainter::diode(const QPointF &left, double length, const QColor &colour)
{
    const double h = length * 0.45;
    const QPointF tip = left + QPointF(length * 0.75, 0);
    m_painter.setPen(QPen(colour, 1.4));
    m_painter.setBrush(colour);
    m_painter.drawPolygon(QPolygonF({left + QPointF(length * 0.2, -h), left + QPointF(length * 0.2, h), tip}));
    m_painter.drawLine(tip + QPointF(0, -h), tip + QPointF(0, h));
    // Break the wire under the symbol, then rejoin at both ends.
    m_painter.drawLine(left, left + QPointF(length * 0.2, 0));
    m_painter.drawLine(tip, left + QPointF(length, 0));
}

// Pin y values are image coordinates, not offsets from `r`, so a caller can give a pin and its
// wire the same number.
void SchematicPainter::block(const QRectF &r, const QString &title, const QList<Pin> &left,
                             const QList<Pin> &right)
{
    m_painter.setPen(QPen(Ink, 1.4));
    m_painter.setBrush(BlockFill);
    m_painter.drawRect(r);
    m_painter.setFont(font(9, true));
    m_painter.setPen(Palette::DeepBlue);
    m_painter.drawText(r.adjusted(4, 4, -4, 0), Qt::AlignHCenter | Qt::AlignTop, title);
    m_painter.setFont(font(8, false));
    m_painter.setPen(Ink);
    // Each name is centred on its pin's y in a box about half the block wide, so a left and a
    // right pin can share a row.
    for (const Pin &pin : left)
        m_painter.drawText(QRectF(r.left() + 5, pin.y - 6, r.width() / 2, 12), Qt::AlignLeft | Qt::AlignVCenter, pin.name);
    for (const Pin &pin : right)
        m_painter.drawText(QRectF(r.center().x(), pin.y - 6, r.width() / 2 - 5, 12), Qt::AlignRight | Qt::AlignVCenter,
                           pin.name);
}

// Pins count from 1 and sit in the middle of their row. A body with top 40 and height 186 has a
// pitch of 15.5, which puts pin 1 at y 47.75 and pin 7 at 140.75.
QPointF SchematicPainter::connectorPin(const QRectF &body, int pin, bool labelsRight, double labelWidth)
{
    const double pitch = body.height() / 12;
    const double y = body.top() + pitch * (pin - 0.5);
    return {labelsRight ? body.right() + labelWidth : body.left() - labelWidth, y};
}

void SchematicPainter::phoneConnector(const QRectF &body, const QStringList &names, const QList<int> &used,
                                      bool labelsRight)
{
    const double pitch = body.height() / 12;
    m_painter.setPen(QPen(Ink, 1.4));
    m_painter.setBrush(Palette::DarkSteel);
    m_painter.drawRoundedRect(body, 3, 3);
    for (int pin = 1; pin <= 12; ++pin) {
        const double y = body.top() + pitch * (pin - 0.5);
        const bool isUsed = used.contains(pin);
        // Contact on the mating edge, number on the housing.
        const QRectF contact(labelsRight ? body.right() - 7 : body.left() + 1, y - pitch * 0.3, 6, pitch * 0.6);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(ContactGold);
        m_painter.drawRect(contact);
        m_painter.setFont(font(8, true));
        m_painter.setPen(Qt::white);
        // Leaves out the 7 pixels on the contact's side, so the number is centred on the bare
        // housing.
        const QRectF numberBox(labelsRight ? body.left() : body.left() + 7, y - pitch / 2, body.width() - 7, pitch);
        m_painter.drawText(numberBox, Qt::AlignCenter, QString::number(pin));
        m_painter.setFont(font(8, isUsed));
        m_painter.setPen(isUsed ? Ink : Grey);
        // The label column ends 64 from the body, so a `labelWidth` of 64 in connectorPin starts
        // wires right where it ends.
        const QRectF label(labelsRight ? body.right() + 4 : body.left() - 64, y - pitch / 2, 60, pitch);
        m_painter.drawText(label, (labelsRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                           names.value(pin - 1));
    }
}

void SchematicPainter::text(const QPointF &at, const QString &s, const QColor &colour, int px, bool bold,
                            Qt::Alignment align)
{
    m_painter.setFont(font(px, bold));
    m_painter.setPen(colour);
    // `at` is the left end, centre or right end of the text, depending on `align`, and its
    // vertical middle in each case. Right-aligned at x 381, the box runs from 81 to 381.
    const QRectF box(align & Qt::AlignRight ? at.x() - 300 : align & Qt::AlignHCenter ? at.x() - 150 : at.x(),
                     at.y() - px, 300, px * 2);
    m_painter.drawText(box, align | Qt::AlignVCenter, s);
}

void SchematicPainter::note(const QRectF &r, const QString &s)
{
    m_painter.setPen(QPen(Grey, 1, Qt::DashLine));
    m_painter.setBrush(QColor(255, 255, 255));
    m_painter.drawRect(r);
    m_painter.setFont(font(8, false));
    m_painter.setPen(Ink);
    m_painter.drawText(r.adjusted(6, 2, -6, -2), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, s);
}
