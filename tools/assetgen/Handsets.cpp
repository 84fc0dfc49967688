// SPDX-License-Identifier: MIT
#include "Handsets.h"

#include "HandsetParts.h"
#include "Palette.h"

#include <QPainterPath>

using namespace HandsetParts;

namespace {

// Draws small identification pictures of handsets, and of a USB plug, each on a white image of
// Width by Height pixels. A handset picture starts in identification, which finds the table row
// with the requested name and hands it to the drawing function for its form. Those functions lay
// out rectangles in absolute picture pixels from CentreX, Top and the row's sizes, and leave
// shells, keys, screens and lettering to HandsetParts. Later calls paint over earlier ones, so
// call order is stacking order: shadow, then shells, then what sits on them. The plug has no table
// row and uses fixed coordinates.
constexpr double CentreX = 67.0; // left of centre: the picture area clips two columns on the right
constexpr double Top = 8.0;
// This is the sum of drawFront's steps above the navigation row: 2 px inset from drawBar, 16 down
// to the bezel, 1 below it and 8 for the model print. Change one of those and this must follow, or
// the key panel no longer lines up with the keys.
constexpr double FrontHeader = 27.0; // earpiece, brand and model print around the screen
const QColor Chrome(206, 210, 216);

// Selects the drawing function in identification; Bar and WaistBar share drawBar, which differs
// only in the outline it asks for.
enum class Form { Bar, WaistBar, Slider, FlipOpen, FlipClosed };

struct Model
{
    // Serves both as the lookup key and as the text printed on the handset.
    const char *name;
    Form form;
    Colours colours;
    double width;
    // Full extent from the top of the drawing to the foot of the body. With Top at 8 and a shadow
    // ending 5 px below the body, the tallest row, 168, reaches 181 of the 184 px available.
    double height;
    KeyShape keys;
    // Bezel height for the forms that show the main display; drawFlipClosed paints a fixed 34 x 26
    // one instead, which is why CFX65 has 0 here.
    double screenHeight;
    // For lettering on the shell. drawFlipOpen prints the model name on its base in keyText
    // instead, since that half is painted in the face colour.
    QColor printColour;
};

// Values are matched to the members of Model and Colours by position, so reordering either struct
// means reordering every row.
const Model Models[] = {
    {"A60", Form::Bar, {{196, 201, 208}, {132, 140, 150}, {44, 62, 104}, {222, 226, 232}, {30, 40, 70}, {150, 170, 200}},
     56, 150, KeyShape::Round, 34, QColor(36, 48, 84)},
    {"A65", Form::Bar, {{240, 240, 236}, {176, 178, 178}, {232, 232, 228}, {206, 210, 214}, {60, 60, 64}, {244, 140, 36}},
     58, 156, KeyShape::Pill, 38, QColor(90, 92, 96)},
    {"A70", Form::Bar, {{74, 80, 90}, {34, 36, 42}, {44, 48, 56}, {190, 196, 204}, {20, 24, 30}, {196, 200, 208}},
     58, 158, KeyShape::Pill, 40, QColor(200, 206, 214)},
    {"C65", Form::WaistBar, {{204, 208, 214}, {130, 136, 146}, {52, 56, 64}, {224, 228, 234}, {30, 34, 40}, {40, 110, 200}},
     62, 164, KeyShape::Grid, 48, QColor(40, 44, 54)},
    {"CF62", Form::FlipOpen, {{40, 70, 130}, {18, 32, 66}, {196, 202, 210}, {226, 230, 236}, {30, 44, 80}, {60, 110, 190}},
     56, 168, KeyShape::Pill, 50, QColor(210, 220, 240)},
    {"CX65", Form::Bar, {{60, 62, 68}, {22, 23, 26}, {36, 38, 42}, {200, 204, 210}, {16, 18, 22}, {200, 204, 212}},
     60, 162, KeyShape::Grid, 52, QColor(210, 214, 220)},
    {"CX75", Form::WaistBar, {{58, 124, 200}, {22, 58, 118}, {30, 44, 70}, {208, 216, 228}, {20, 40, 80}, {190, 200, 214}},
     62, 166, KeyShape::Pill, 54, QColor(225, 235, 250)},
    {"SL65", Form::Slider, {{214, 218, 224}, {140, 146, 156}, {26, 27, 30}, {46, 48, 54}, {240, 242, 246}, {180, 30, 40}},
     58, 164, KeyShape::Grid, 46, QColor(60, 64, 72)},
    {"CFX65", Form::FlipClosed, {{120, 126, 136}, {58, 62, 70}, {90, 96, 106}, {200, 204, 210}, {20, 20, 24}, {190, 196, 204}},
     58, 150, KeyShape::Grid, 0, QColor(225, 230, 238)},
};

QPainterPath roundedBody(const QRectF &r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Narrower at the waist, as the curved models are.
QPainterPath waistBody(const QRectF &r)
{
    // The pinch moves the control points, not the curve itself, which comes in by three quarters
    // of it: at width 62 the pinch is 4.34 and each side is about 3.3 px narrower at mid-height.
    const double pinch = r.width() * 0.07;
    const double corner = r.width() * 0.3;
    // The outline runs clockwise from the top left corner's end and returns to that same point, so
    // it closes without an extra line.
    QPainterPath path(QPointF(r.left() + corner, r.top()));
    path.lineTo(r.right() - corner, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + corner);
    path.cubicTo(r.right() - pinch, r.center().y() - r.height() * 0.1, r.right() - pinch, r.center().y() + r.height() * 0.1,
                 r.right(), r.bottom() - corner);
    path.quadTo(r.right(), r.bottom(), r.right() - corner, r.bottom());
    path.lineTo(r.left() + corner, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - corner);
    path.cubicTo(r.left() + pinch, r.center().y() + r.height() * 0.1, r.left() + pinch, r.center().y() - r.height() * 0.1,
                 r.left(), r.top() + corner);
    path.quadTo(r.left(), r.top(), r.left() + corner, r.top());
    return path;
}

// Screen, navigation and keypad stacked from `y` down to `bottom`.
void drawFront(QPainter &p, const Model &m, double y, double bottom, bool withScreen = true)
{
    const Colours &c = m.colours;
    const double w = m.width;
    if (withScreen) {
        drawEarpiece(p, {CentreX, y + 4}, w * 0.3);
        drawPrint(p, QRectF(CentreX - w / 2, y + 7, w, 8), QStringLiteral("SIEMENS"), m.printColour, 6, true);
        const QRectF bezel(CentreX - w * 0.4, y + 16, w * 0.8, m.screenHeight);
        drawScreen(p, bezel);
        // From here y is the running top edge of what comes next. Without a screen it stays as
        // passed in, and the navigation row starts right there.
        y = bezel.bottom() + 1;
        drawPrint(p, QRectF(CentreX - w / 2, y, w, 7), QString::fromLatin1(m.name), m.printColour, 6, true);
        y += 8;
    }
    const double navRadius = 8.5;
    const QRectF navRow(CentreX - w * 0.42, y, w * 0.84, navRadius * 2 + 1);
    // The gap is the ring's diameter plus 2 px of air on either side, 21 px for a radius of 8.5.
    drawCallKeys(p, navRow, navRadius * 2 + 4, c);
    drawNavigation(p, {CentreX, navRow.center().y()}, navRadius, c);
    // The keypad takes whatever height is left. For A60 the row ends at 87, so the pad runs from
    // 90 to the bottom of 150, giving 60 px.
    const QRectF pad(CentreX - w * 0.4, navRow.bottom() + 3, w * 0.8, bottom - navRow.bottom() - 3);
    drawKeypad(p, pad, m.keys, c);
}

void drawBar(QPainter &p, const Model &m)
{
    const QRectF body(CentreX - m.width / 2, Top, m.width, m.height);
    drawShadow(p, QRectF(body.left() + 2, body.bottom() - 5, body.width() - 4, 10));
    drawShell(p, m.form == Form::WaistBar ? waistBody(body) : roundedBody(body, m.width * 0.26), m.colours);
    // The keypad's panel starts just above the navigation row; the brand and
    // model print above it stay on the shell colour.
    const double navTop = body.top() + FrontHeader + m.screenHeight;
    // Starts 3 px above the navigation row and ends 6 px above the body's foot. For A60 navTop is
    // 8 + 27 + 34 = 69, so the panel spans 66 to 152 and the keypad, ending at 150, stays inside
    // it.
    const QRectF face(body.left() + m.width * 0.1, navTop - 3, m.width * 0.8, body.bottom() - 6 - navTop + 3);
    p.setPen(Qt::NoPen);
    p.setBrush(m.colours.face);
    p.drawRoundedRect(face, 6, 6);
    drawFront(p, m, body.top() + 2, body.bottom() - 8);
}

void drawSlider(QPainter &p, const Model &m)
{
    // The fixed half sits 8 px lower than the slide but still ends at Top plus the model's height.
    const QRectF base(CentreX - m.width / 2, Top + 8, m.width, m.height - 8);
    drawShadow(p, QRectF(base.left() + 2, base.bottom() - 5, base.width() - 4, 10));
    // The base is shaded from the face colour so that it contrasts with the slide. The key and
    // accent entries are left as invalid colours, so this set is fit for a shell only.
    drawShell(p, roundedBody(base, 10), {m.colours.face.lighter(150), m.colours.face, m.colours.face, {}, {}, {}});
    // Slid open: the keypad shows below the sliding half.
    const double slideHeight = m.height * 0.6;
    // Leaves 6 px below the slide and 6 px above the base's foot: for SL65 the slide ends at 106.4
    // and the pad runs from 112.4 to 166.
    const QRectF pad(CentreX - m.width * 0.4, Top + slideHeight + 6, m.width * 0.8, base.bottom() - Top - slideHeight - 12);
    drawKeypad(p, pad, m.keys, m.colours);
    const QRectF slide(CentreX - m.width / 2, Top, m.width, slideHeight);
    p.setPen(Qt::NoPen);
    // A translucent copy of the slide, 2.5 px lower, is painted before the slide itself so that
    // only its lower rim shows, as a shadow on the base.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(slide.translated(0, 2.5), 10, 10);
    drawShell(p, roundedBody(slide, 10), m.colours);
    drawEarpiece(p, {CentreX, slide.top() + 5}, m.width * 0.3);
    drawPrint(p, QRectF(slide.left(), slide.top() + 8, slide.width(), 8), QStringLiteral("SIEMENS"), m.printColour, 6, true);
    const QRectF bezel(CentreX - m.width * 0.4, slide.top() + 17, m.width * 0.8, m.screenHeight);
    drawScreen(p, bezel);
    const double navRadius = 8.0;
    const QRectF navRow(CentreX - m.width * 0.42, bezel.bottom() + 4, m.width * 0.84, navRadius * 2 + 1);
    drawCallKeys(p, navRow, navRadius * 2 + 4, m.colours);
    drawNavigation(p, {CentreX, navRow.center().y()}, navRadius, m.colours);
    // The model name gets the strip left between the navigation row and the slide's lower edge,
    // 14.4 px for SL65.
    drawPrint(p, QRectF(slide.left(), navRow.bottom(), slide.width(), slide.bottom() - navRow.bottom()),
              QString::fromLatin1(m.name), m.printColour, 6, true);
}

void drawHinge(QPainter &p, const QRectF &r, const Colours &c)
{
    // Dark edges with a bright band just above the middle make the flat bar read as a cylinder;
    // the gradient is tied to the rectangle, so it fits a hinge at any position.
    QLinearGradient barrel(r.topLeft(), r.bottomLeft());
    barrel.setColorAt(0, c.bodyDark);
    barrel.setColorAt(0.45, Chrome);
    barrel.setColorAt(1, c.bodyDark.darker(130));
    p.setPen(QPen(c.bodyDark.darker(170), 0.8));
    p.setBrush(barrel);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

void drawFlipOpen(QPainter &p, const Model &m)
{
    const double lidHeight = 76;
    const QRectF lid(CentreX - m.width / 2 + 2, Top, m.width - 4, lidHeight);
    const QRectF hinge(CentreX - m.width / 2, lid.bottom() - 2, m.width, 11);
    // The hinge overlaps the lid by 2 px and the base by 3. The 6 in the height is the net of
    // those offsets (11 - 2 - 3), so the base ends exactly at Top plus the model's height, 176 for
    // CF62.
    const QRectF base(CentreX - m.width / 2, hinge.bottom() - 3, m.width, m.height - lidHeight - 6);
    drawShadow(p, QRectF(base.left() + 2, base.bottom() - 5, base.width() - 4, 10));
    drawShell(p, roundedBody(lid, 12), m.colours);
    drawShell(p, roundedBody(base, 10), {m.colours.face, m.colours.face.darker(140), {}, {}, {}, {}});
    // Drawn after both shells so that it covers the seams where they meet.
    drawHinge(p, hinge, m.colours);
    drawEarpiece(p, {CentreX, lid.top() + 5}, m.width * 0.3);
    drawScreen(p, QRectF(CentreX - m.width * 0.38, lid.top() + 11, m.width * 0.76, m.screenHeight));
    drawPrint(p, QRectF(lid.left(), lid.bottom() - 13, lid.width(), 9), QStringLiteral("SIEMENS"), m.printColour, 6, true);
    drawPrint(p, QRectF(base.left(), base.top() + 2, base.width(), 8), QString::fromLatin1(m.name), m.colours.keyText, 6, true);
    // The screen is already on the lid, so drawFront is asked for the keys alone.
    drawFront(p, m, base.top() + 9, base.bottom() - 6, false);
}

// Closed: the lid's outer face with its small display and camera.
void drawFlipClosed(QPainter &p, const Model &m)
{
    // Lowered by 12 px because a closed phone is short, which also leaves room for the hinge
    // rising 4 px above the body.
    const QRectF body(CentreX - m.width / 2, Top + 12, m.width, m.height);
    drawShadow(p, QRectF(body.left() + 2, body.bottom() - 5, body.width() - 4, 10));
    drawShell(p, roundedBody(body, 14), m.colours);
    drawHinge(p, QRectF(body.left() + 1, body.top() - 4, body.width() - 2, 14), m.colours);
    // Trim band around the lid's face.
    p.setPen(QPen(m.colours.accent, 1.6));
    p.setBrush(m.colours.face);
    // For CFX65 this spans 38 to 148; the lens, prints, display and grille below are placed by
    // fixed offsets inside it, so a much shorter body would make them collide.
    const QRectF panel = body.adjusted(6, 18, -6, -22);
    p.drawRoundedRect(panel, 9, 9);
    drawLens(p, {CentreX, panel.top() + 11}, 5.5);
    drawPrint(p, QRectF(panel.left(), panel.top() + 19, panel.width(), 8), QStringLiteral("SIEMENS"), m.printColour, 6, true);
    drawScreen(p, QRectF(CentreX - 17, panel.top() + 30, 34, 26), false);
    drawPrint(p, QRectF(panel.left(), panel.top() + 58, panel.width(), 8), QString::fromLatin1(m.name), m.printColour, 6, true);
    // Speaker grille at the foot of the lid.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 32, 36));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawEllipse(QPointF(CentreX - 8 + col * 4, panel.bottom() - 16 + row * 4), 1.0, 1.0);
    drawPrint(p, QRectF(body.left(), body.bottom() - 20, body.width(), 10), QStringLiteral("\u25cf  \u25cf  \u25cf"),
              m.colours.accent, 4);
}

// The data cable's USB end: plug pointing up and to the right, cable
// looping down out of the picture.
void drawUsbPlug(QPainter &p)
{
    const QColor cableGrey(52, 54, 60);
    // The cable starts on the plug's axis just inside the strain relief, so moving or turning the
    // plug means moving this point too. Its end at y 190 lies below the 184 px picture, which
    // hides the round cap.
    QPainterPath cable(QPointF(40, 101));
    cable.cubicTo(QPointF(22, 115), QPointF(14, 140), QPointF(38, 152));
    // The control points on either side of the joint at (38, 152) are both (24, 12) away from it,
    // in opposite directions, so the two curves meet without a kink.
    cable.cubicTo(QPointF(62, 164), QPointF(92, 160), QPointF(118, 190));
    p.setBrush(Qt::NoBrush);
    // One path is stroked three times, from wide to narrow: an offset shadow, the cable, then a
    // thin highlight shifted to the upper left.
    p.setPen(QPen(QColor(0, 0, 0, 40), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable.translated(2, 4));
    p.setPen(QPen(cableGrey, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    p.setPen(QPen(QColor(130, 134, 142), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable.translated(-1.5, -1.5));

    p.save();
    p.translate(80, 70);
    // From here the plug is drawn lying along the x axis with its tip at x = 44. With y pointing
    // down, the negative angle turns that tip up and to the right, and the lettering turns with
    // it.
    p.rotate(-38);
    p.scale(1.2, 1.2);
    // Strain relief, then the moulded boot with grip ribs and print.
    QLinearGradient rubber(QPointF(0, -6), QPointF(0, 6));
    rubber.setColorAt(0, QColor(90, 94, 102));
    rubber.setColorAt(1, QColor(28, 30, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(rubber);
    // Reaches 4 units under the boot, which is painted next and hides the joint.
    p.drawRoundedRect(QRectF(-44, -6, 18, 12), 4, 4);
    QLinearGradient boot(QPointF(0, -13), QPointF(0, 13));
    boot.setColorAt(0, QColor(104, 108, 118));
    boot.setColorAt(0.4, QColor(58, 60, 68));
    boot.setColorAt(1, QColor(26, 27, 31));
    p.setBrush(boot);
    p.setPen(QPen(QColor(16, 16, 20), 1));
    p.drawRoundedRect(QRectF(-30, -13, 40, 26), 6, 6);
    p.setPen(QPen(QColor(20, 20, 24), 1.2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-25 + i * 3.5, -9), QPointF(-25 + i * 3.5, 9));
    drawPrint(p, QRectF(-12, -8, 20, 16), QStringLiteral("USB"), QColor(190, 196, 206), 8, true);
    // Steel shell with its two latch windows, contact tongue just inside.
    QLinearGradient steel(QPointF(0, -10), QPointF(0, 10));
    steel.setColorAt(0, QColor(236, 238, 242));
    steel.setColorAt(0.35, QColor(200, 204, 210));
    steel.setColorAt(0.6, QColor(150, 155, 164));
    steel.setColorAt(1, QColor(196, 200, 206));
    p.setBrush(steel);
    p.setPen(QPen(QColor(110, 114, 122), 1));
    p.drawRect(QRectF(10, -10, 34, 20));
    p.setBrush(QColor(40, 42, 48));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(26, -7, 5, 4));
    p.drawRect(QRectF(26, 3, 5, 4));
    p.setBrush(QColor(246, 246, 244));
    p.drawRect(QRectF(41, -6, 3, 12));
    p.restore();
}

} // namespace

namespace Handsets {

QImage identification(const QString &model)
{
    for (const Model &m : Models) {
        if (model != QLatin1String(m.name))
            continue;
        // The format has no alpha, so antialiased edges blend straight into the white fill.
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        switch (m.form) {
        case Form::Bar:
        case Form::WaistBar: drawBar(p, m); break;
        case Form::Slider: drawSlider(p, m); break;
        case Form::FlipOpen: drawFlipOpen(p, m); break;
        case Form::FlipClosed: drawFlipClosed(p, m); break;
        }
        return image;
    }
    // The name must match exactly, including case; otherwise the caller gets a null image.
    return {};
}

QImage usbPlug()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawUsbPlug(p);
    return image;
}

} // namespace Handsets
