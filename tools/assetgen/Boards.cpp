// SPDX-License-Identifier: MIT
#include "Boards.h"

#include "BoardMarks.h"
#include "BoardParts.h"

#include <QPainter>

#include <functional>

namespace {

using K = PartKind;
using BoardMarks::Corner;

// Used twice by render(): as the diameter of the drawn pad, and as the half-width of the square
// kept free around it. The reserved square is therefore 2.6 mm wide and leaves 0.65 mm clear on
// each side of the 1.3 mm pad.
constexpr double ProbePadMm = 1.3;
const QString ToGround = QStringLiteral("TP \u2192 GND");

// Where the board lies in the picture and what is on it.
struct BoardLayout
{
    // Pixel size of the finished picture. The test point and ground passed to render() are pixels
    // of a picture of this size, so changing it moves the board away from marks measured for the
    // old size.
    QSize image;
    QSizeF boardMm;
    // The board also turns about this point. A value off 0.5 pushes part of the board towards, or
    // past, the frame.
    QPointF centre;   // board centre, as a fraction of the picture
    // Together with boardMm this decides the crop: when the board's width times this exceeds the
    // image width, the ends run out of the picture.
    double pxPerMm;
    double rotation;  // degrees, clockwise
    BoardColours colours;
    // A constant for each layout, so every run hands BoardPainter the same starting value.
    std::uint32_t seed;
    // Also the painting order: a later entry lies over an earlier one, so pours and traces come
    // before the packages, and the scattered passives and test pads follow those.
    QList<Part> parts;
    QPointF labelAt;  // label box centre, as a fraction of the picture
    Corner nameCorner;
};

// The values are positional, in the order of BoardColours: mask, copper, silk, bench top, bench
// bottom. In each of these sets copper is lighter than mask, which is what lets traces and pours
// stand out from the bare board.
const BoardColours GreenBoard{{26, 102, 58}, {44, 132, 74}, {236, 238, 228}, {64, 68, 72}, {34, 36, 40}};
const BoardColours DeepGreenBoard{{18, 78, 52}, {30, 106, 70}, {232, 236, 226}, {70, 86, 98}, {36, 44, 52}};
const BoardColours BlueBoard{{20, 44, 104}, {34, 68, 142}, {238, 240, 246}, {60, 62, 64}, {28, 29, 31}};
const BoardColours NavyBoard{{14, 32, 78}, {26, 54, 116}, {232, 236, 244}, {104, 108, 112}, {58, 60, 64}};
const BoardColours TealBoard{{16, 92, 84}, {28, 122, 110}, {236, 240, 236}, {52, 56, 66}, {24, 26, 32}};

// Turns one table row into a Part: x and y are the top-left corner and w and h the size, all in
// millimetres. Since text comes after count, a part that has a label but no meaningful count
// passes 0 first.
Part at(K kind, double x, double y, double w, double h, int count = 0, const QString &text = {})
{
    return Part{kind, QRectF(x, y, w, h), count, text};
}

// A candy-bar main board lying lengthwise: system connector at the left
// (the handset's bottom), baseband and RF cans in the middle, SIM and
// display connector at the right.
BoardLayout a60()
{
    // The fields are positional, so their order must follow BoardLayout. At 5.6 px per mm the 96 x
    // 42 mm board covers about 538 x 235 px of the 572 x 397 picture, so it fits whole with bench
    // showing around it.
    return {QSize(572, 397), QSizeF(96, 42), QPointF(0.5, 0.54), 5.6, -2.5, GreenBoard, 0xa60u,
            {at(K::Hole, 2.0, 2.0, 2.6, 2.6), at(K::Hole, 91.4, 2.0, 2.6, 2.6),
             at(K::Hole, 2.0, 37.4, 2.6, 2.6), at(K::Hole, 91.4, 37.4, 2.6, 2.6),
             at(K::Pour, 12, 2.5, 34, 7), at(K::Pour, 56, 30, 22, 9),
             at(K::Traces, 4, 4, 88, 34, 46),
             at(K::SystemConnector, 1.2, 9, 4.2, 24, 12),
             at(K::BatteryPads, 7.5, 7, 4.6, 14, 3),
             at(K::Shield, 14, 4, 30, 33, 1, QStringLiteral("A60")),
             at(K::Shield, 49, 3.5, 20, 21, 0, QStringLiteral("RF")),
             at(K::Qfp, 49, 27.5, 10, 10, 0, QStringLiteral("QX6812\n0415")),
             at(K::Chip, 61.5, 28.5, 7, 7, 0, QStringLiteral("V4210\nK312")),
             at(K::Crystal, 71.5, 4.5, 4.2, 2.6, 0, QStringLiteral("26.00")),
             at(K::FlexConnector, 72.5, 11, 3.2, 18, 20),
             at(K::SimHolder, 78.5, 8.5, 14, 25),
             at(K::Passives, 3, 2, 90, 38, 80), at(K::TestPads, 3, 2, 90, 38, 9),
             at(K::Silk, 14, 37.8, 22, 1.8, 0, QStringLiteral("MB A60 V2.1"))},
            QPointF(0.64, 0.1), Corner::BottomLeft};
}

// The keypad side: gold dome contacts, the board seen from the front.
BoardLayout a65()
{
    // The test pads' area ends at x = 48 mm, short of the four-column key contacts that begin at
    // 50 mm, so that field stays clear of them.
    return {QSize(1000, 387), QSizeF(102, 38), QPointF(0.5, 0.5), 9.1, 0.6, BlueBoard, 0xa65u,
            {at(K::Hole, 2.0, 2.0, 2.6, 2.6), at(K::Hole, 2.0, 33.4, 2.6, 2.6),
             at(K::Hole, 97.4, 2.0, 2.6, 2.6), at(K::Hole, 97.4, 33.4, 2.6, 2.6),
             at(K::Pour, 6, 3, 20, 32), at(K::Traces, 4, 3, 94, 32, 60),
             at(K::KeyPads, 50, 4, 44, 30, 4),
             at(K::KeyPads, 34, 7, 13, 24, 1),
             at(K::SystemConnector, 96.6, 10, 4.2, 18, 12),
             at(K::Chip, 12, 6, 8, 8, 0, QStringLiteral("KB30\n2D4")),
             at(K::Chip, 24, 26, 6, 5, 0, QStringLiteral("L7\n218")),
             at(K::FlexConnector, 5, 10, 3, 18, 18),
             at(K::Crystal, 26, 5, 3.2, 2.2, 0, QStringLiteral("32K")),
             at(K::Passives, 3, 2, 96, 34, 70), at(K::TestPads, 3, 2, 45, 34, 10),
             at(K::Silk, 56, 34.6, 30, 1.8, 0, QStringLiteral("A65 KEYBOARD SIDE  REV 3"))},
            QPointF(0.16, 0.86), Corner::TopLeft};
}

// A close-up of the baseband area, board tilted.
BoardLayout a70()
{
    // The centre lies at 0.28 of the width, about 193 px, which is only 21.5 mm of board at 9 px
    // per mm. Roughly the first 28 mm are thus outside the frame, cutting through the "BB" shield,
    // and the traces start at 30 mm to match. The cutout begins at 97 mm and runs past the 100 mm
    // edge, so it opens as a notch instead of a hole.
    return {QSize(691, 487), QSizeF(100, 44), QPointF(0.28, 0.5), 9.0, 3.0, DeepGreenBoard, 0xa70u,
            {at(K::Hole, 95.4, 2.0, 2.6, 2.6), at(K::Hole, 95.4, 39.4, 2.6, 2.6),
             at(K::Cutout, 97, 15, 5, 14),
             at(K::Pour, 42, 31, 20, 10), at(K::Traces, 30, 3, 66, 38, 55),
             at(K::Shield, 14, 3, 34, 26, 1, QStringLiteral("BB")),
             at(K::Qfp, 51, 4, 13, 13, 0, QStringLiteral("QV7305\n0432 TW")),
             at(K::Chip, 68, 5, 10, 7, 0, QStringLiteral("F128\nB22")),
             at(K::Chip, 68, 15, 6, 6, 0, QStringLiteral("A7\n71")),
             at(K::Crystal, 54, 20, 4.8, 2.8, 0, QStringLiteral("26.000")),
             at(K::FlexConnector, 80, 5, 3.2, 14, 16),
             at(K::SimHolder, 80, 22, 13.5, 19),
             at(K::Passives, 2, 2, 96, 40, 110), at(K::TestPads, 40, 20, 40, 21, 8),
             at(K::Silk, 51, 1.0, 14, 1.6, 0, QStringLiteral("D100"))},
            QPointF(0.76, 0.9), Corner::TopLeft};
}

// Large photograph: most of the board, connector end cut off by the frame.
BoardLayout c65()
{
    // The board is about 1489 px long in a 1324 px picture. With its centre at 622 px, some 8 mm
    // are lost on the left, so the system connector, which ends at 5.6 mm, falls outside the
    // frame.
    return {QSize(1324, 933), QSizeF(102, 46), QPointF(0.47, 0.5), 14.6, -1.5, NavyBoard, 0xc65u,
            {at(K::Hole, 2.2, 2.2, 2.8, 2.8), at(K::Hole, 97.0, 2.2, 2.8, 2.8),
             at(K::Hole, 2.2, 41.0, 2.8, 2.8), at(K::Hole, 97.0, 41.0, 2.8, 2.8),
             at(K::Pour, 38, 34, 26, 9), at(K::Pour, 6, 3, 12, 8),
             at(K::Traces, 4, 4, 94, 38, 90),
             at(K::SystemConnector, 1.2, 12, 4.4, 22, 12),
             at(K::BatteryPads, 8, 14, 5, 17, 3),
             at(K::Shield, 16, 3.5, 26, 28, 1, QStringLiteral("C65")),
             at(K::Shield, 45, 3.5, 22, 16, 1),
             at(K::Qfp, 46, 22, 10, 10, 0, QStringLiteral("QS5510\n0508")),
             at(K::Chip, 59, 22.5, 8, 6, 0, QStringLiteral("P28F\n640")),
             at(K::Chip, 20, 34, 9, 7, 0, QStringLiteral("RF2\n0427")),
             at(K::Crystal, 59, 31, 4.8, 2.8, 0, QStringLiteral("26.0")),
             at(K::FlexConnector, 70, 4, 16, 3.2, 22),
             at(K::SimHolder, 72, 12, 23, 15),
             at(K::FlexConnector, 74, 33, 14, 3, 14),
             at(K::Passives, 3, 2, 96, 42, 150), at(K::TestPads, 3, 2, 96, 42, 12),
             at(K::Silk, 70, 42.3, 24, 1.8, 0, QStringLiteral("C65 MAIN  S3 V1.0"))},
            QPointF(0.3, 0.9), Corner::TopRight};
}

// Flip-phone board: square, hinge flex at the top, keypad below.
BoardLayout cf62()
{
    // The cutout starts 2 mm outside the left edge and is 4.5 mm wide, which leaves a notch 2.5 mm
    // deep. Passives and test pads stop at y = 30 mm, exactly where the key contacts begin.
    return {QSize(520, 516), QSizeF(50, 48), QPointF(0.5, 0.5), 9.2, 1.5, GreenBoard, 0xcf62u,
            {at(K::Hole, 2.0, 2.0, 2.4, 2.4), at(K::Hole, 45.6, 2.0, 2.4, 2.4),
             at(K::Cutout, -2, 20, 4.5, 9),
             at(K::Traces, 3, 3, 44, 42, 36),
             at(K::FlexConnector, 15, 2.0, 20, 3.2, 24),
             at(K::Shield, 5, 8, 24, 16, 1, QStringLiteral("CF62")),
             at(K::Chip, 33, 8, 8, 8, 0, QStringLiteral("BB62\n0349")),
             at(K::Crystal, 33, 19, 4.4, 2.6, 0, QStringLiteral("13.0")),
             at(K::KeyPads, 6, 30, 38, 16, 6),
             at(K::Passives, 2, 2, 46, 28, 45), at(K::TestPads, 2, 2, 46, 28, 5)},
            QPointF(0.5, 0.05), Corner::BottomRight};
}

// Lies the other way round from the A60: SIM holder at the left, system connector at the right.
// The centre at 0.45 leaves about 185 px of bench on the right, and the label at 0.9 of the width
// goes there.
BoardLayout cx65()
{
    return {QSize(1584, 624), QSizeF(104, 42), QPointF(0.45, 0.5), 13.2, -1.0, BlueBoard, 0xc65c5u,
            {at(K::Hole, 2.0, 2.0, 2.6, 2.6), at(K::Hole, 99.4, 2.0, 2.6, 2.6),
             at(K::Hole, 2.0, 37.4, 2.6, 2.6), at(K::Hole, 99.4, 37.4, 2.6, 2.6),
             at(K::Pour, 60, 30, 28, 9), at(K::Traces, 4, 4, 96, 34, 85),
             at(K::SimHolder, 4, 9, 14, 24),
             at(K::FlexConnector, 21, 10, 3.2, 20, 22),
             at(K::Shield, 28, 3.5, 22, 20, 0, QStringLiteral("RF")),
             at(K::Shield, 55, 3.5, 33, 25, 1, QStringLiteral("CX65")),
             at(K::Chip, 28, 27, 9, 9, 0, QStringLiteral("QM21\n0511")),
             at(K::Qfp, 40, 26, 11, 11, 0, QStringLiteral("QX6850\n0511 M")),
             at(K::Crystal, 29, 37, 4.4, 2.4, 0, QStringLiteral("26.00")),
             at(K::BatteryPads, 91, 8, 4.8, 15, 3),
             at(K::SystemConnector, 98.4, 12, 4.4, 20, 12),
             at(K::Passives, 3, 2, 98, 38, 150), at(K::TestPads, 3, 2, 98, 38, 12),
             at(K::Silk, 56, 29.2, 30, 1.8, 0, QStringLiteral("CX65 MB  REV 4.0"))},
            QPointF(0.9, 0.78), Corner::TopLeft};
}

// The most tilted of the layouts. At 10.4 px per mm the board is 1040 px long in an 871 px
// picture, so both ends are cropped. The cutout starts at y = 43 mm and passes the 45 mm edge,
// giving a notch 2 mm deep at the bottom.
BoardLayout cx75()
{
    return {QSize(871, 642), QSizeF(100, 45), QPointF(0.52, 0.56), 10.4, -7.0, TealBoard, 0xc75u,
            {at(K::Hole, 2.0, 2.0, 2.6, 2.6), at(K::Hole, 95.4, 40.4, 2.6, 2.6),
             at(K::Cutout, 40, 43, 18, 5),
             at(K::Pour, 8, 30, 22, 10), at(K::Traces, 4, 4, 92, 36, 80),
             at(K::SystemConnector, 1.2, 11, 4.4, 22, 12),
             at(K::Shield, 10, 4, 26, 22, 1, QStringLiteral("CX75")),
             at(K::Shield, 40, 4, 30, 20, 1),
             at(K::Qfp, 40, 27, 11, 11, 0, QStringLiteral("QS6300\n0611")),
             at(K::Chip, 55, 27, 10, 7.5, 0, QStringLiteral("MEM256\n0547")),
             at(K::Chip, 14, 30, 6, 6, 0, QStringLiteral("PA\n75")),
             at(K::Crystal, 67, 28, 4.6, 2.6, 0, QStringLiteral("26.00")),
             at(K::FlexConnector, 74, 5, 3.2, 16, 20),
             at(K::SimHolder, 80, 6, 14, 24),
             at(K::FlexConnector, 76, 34, 14, 3, 16),
             at(K::Passives, 3, 2, 94, 40, 150), at(K::TestPads, 3, 2, 94, 40, 12)},
            QPointF(0.22, 0.88), Corner::TopRight};
}

// Small slider board, close in on the test point.
BoardLayout sl65()
{
    // With no rotation the crop is easy to follow: 56 mm at 5.8 px is about 325 px in a 242 px
    // picture, so the board loses roughly 29 px on the left and 54 px on the right.
    return {QSize(242, 281), QSizeF(56, 40), QPointF(0.55, 0.52), 5.8, 0, NavyBoard, 0x5165u,
            {at(K::Hole, 2.0, 2.0, 2.4, 2.4), at(K::Hole, 51.6, 35.6, 2.4, 2.4),
             at(K::Traces, 3, 3, 50, 34, 30),
             at(K::Shield, 6, 4, 20, 17, 1, QStringLiteral("SL65")),
             at(K::Chip, 30, 5, 9, 9, 0, QStringLiteral("BB65\n0521")),
             at(K::FlexConnector, 42, 5, 3, 14, 16),
             at(K::Crystal, 30, 17, 4.4, 2.6, 0, QStringLiteral("26.0")),
             at(K::SimHolder, 6, 24, 13, 13),
             at(K::Passives, 2, 2, 52, 36, 50), at(K::TestPads, 2, 2, 52, 36, 5)},
            QPointF(0.5, 0.93), Corner::TopLeft};
}

// The test point and its ground are given in picture pixels (the places
// the catalogue's table holds); the pad is drawn on the board where the
// test point lands.
QImage render(const BoardLayout &layout, const QString &name, QPointF testPoint, QPointF ground)
{
    // A new QImage of this format holds undefined pixels, so the bench, given the whole frame, has
    // to be painted before anything else.
    QImage image(layout.image, QImage::Format_RGB32);
    const QRectF frame(QPointF(0, 0), QSizeF(layout.image));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    BoardMarks::drawBench(painter, frame, layout.colours.benchTop, layout.colours.benchBottom);

    // QTransform applies the last call first. A millimetre point is moved so that the board's
    // centre is the origin, scaled to pixels, rotated, and then shifted to its place in the
    // picture. For the SL65, the corner (0, 0) becomes (-28, -20), then (-162.4, -116), and lands
    // at about (-29.3, 30.1). Reordering the calls would make the board turn about a corner or
    // scale its offset.
    QTransform toPixels;
    toPixels.translate(layout.centre.x() * frame.width(), layout.centre.y() * frame.height());
    toPixels.rotate(layout.rotation);
    toPixels.scale(layout.pxPerMm, layout.pxPerMm);
    toPixels.translate(-layout.boardMm.width() / 2, -layout.boardMm.height() / 2);

    // The pad is drawn in millimetres but its place is known in pixels, so the way back also
    // undoes tilt and crop. For the SL65, pixel (133.1, 146.1) gives the board's centre, (28, 20).
    // This needs a non-zero pxPerMm, because a transform without an inverse yields the identity.
    const QPointF testPointMm = toPixels.inverted().map(testPoint);
    // The matching restore() brings back pixel coordinates and drops the clip set by drawBody();
    // the lighting and the marks depend on both.
    painter.save();
    painter.setTransform(toPixels);
    BoardPainter board(painter, layout.boardMm, layout.parts, layout.colours, layout.seed);
    const QPointF half(ProbePadMm, ProbePadMm);
    // Must come before the parts are drawn, since the scattered ones look for free space at that
    // time.
    board.reserve(QRectF(testPointMm - half, testPointMm + half));
    // Comes before the parts because it fills the whole outline and would otherwise cover them.
    board.drawBody();
    for (const Part &part : layout.parts)
        board.draw(part);
    // Drawn after every listed part, so none of them can hide the pad, whatever lies at that place
    // in the layout.
    board.drawProbePad(testPointMm, ProbePadMm);
    painter.restore();

    // Laid over the finished board but under the marks, so the label and the model name keep their
    // full colours.
    BoardMarks::drawLighting(painter, frame);
    const QPointF labelAt(layout.labelAt.x() * frame.width(), layout.labelAt.y() * frame.height());
    BoardMarks::drawTestPoint(painter, frame, {testPoint, ground, labelAt, ToGround});
    BoardMarks::drawModelName(painter, frame, QStringLiteral("SIEMENS ") + name, layout.nameCorner);
    return image;
}

} // namespace

namespace Boards {

// Finds the layout whose name equals the model exactly, including case, so "a60" matches nothing
// and gives the null image. Callers should test isNull() before using the result.
QImage testPoint(const QString &model, QPointF testPoint, QPointF ground)
{
    // Built once, on the first call. It stores the layout functions rather than finished layouts,
    // so only the requested board's part list is created. A new board needs an entry here as well
    // as its function.
    static const std::pair<const char *, std::function<BoardLayout()>> Layouts[] = {
        {"A60", a60}, {"A65", a65}, {"A70", a70}, {"C65", c65},
        {"CF62", cf62}, {"CX65", cx65}, {"CX75", cx75}, {"SL65", sl65},
    };
    for (const auto &[name, layout] : Layouts) {
        if (model == QLatin1String(name))
            return render(layout(), model, testPoint, ground);
    }
    return {};
}

} // namespace Boards
