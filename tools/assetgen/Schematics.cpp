// SPDX-License-Identifier: MIT
#include "Schematics.h"

#include "Palette.h"
#include "SchematicPainter.h"

namespace {

using Pin = SchematicPainter::Pin;

// Draws two wiring diagrams as RGB32 images, one for an RS-232 cable and one for a USB cable, from
// fixed pixel positions. Each function opens a SchematicPainter on a new image, lays the sheet,
// then adds connectors, a central block, wires and lettering. Wire ends at the connectors come
// from connectorPin and serialPin, so they follow a connector that is moved, while bends and block
// positions written as numbers stay put. Where shapes overlap, the one drawn later lies on top.
constexpr double LabelWidth = 64; // connector pin label column, wires start past it
const QColor TxOrange(214, 112, 16); // phone transmit, same in both drawings
// In pin order: entry 0 names pin 1, because phoneConnector looks names up by pin - 1.
const QStringList PhonePins = {
    QStringLiteral("GND"), QStringLiteral("VDD 2.9V"), QStringLiteral("CHARGE"), QStringLiteral("DCD"),
    QStringLiteral("CTS"), QStringLiteral("RTS"),      QStringLiteral("TX"),     QStringLiteral("RX"),
    QStringLiteral("AGND"), QStringLiteral("MIC"),     QStringLiteral("SPK+"),   QStringLiteral("SPK\u2212"),
};

// Has to match the socket pins wired in connectorCable: a pin listed here gets no number on the
// socket face and relies on its wire label.
const QList<int> WiredSerialPins = {2, 3, 5};

// A PC serial socket, drawn face-on and upright: pins 1-5 in the long row.
void drawSerialSocket(SchematicPainter &s, QPainter &p, const QPointF &top)
{
    // The shell narrows from 44 wide at the top to 34 at the bottom.
    const QPolygonF shell({top + QPointF(-22, 0), top + QPointF(22, 0), top + QPointF(17, 132), top + QPointF(-17, 132)});
    p.setPen(QPen(SchematicPainter::Ink, 1.4));
    p.setBrush(Palette::LightSteel);
    p.drawPolygon(shell);
    p.setBrush(Palette::DarkSteel);
    p.drawPolygon(QPolygonF({top + QPointF(-15, 8), top + QPointF(15, 8), top + QPointF(11, 124), top + QPointF(-11, 124)}));
    for (int pin = 1; pin <= 9; ++pin) {
        const bool longRow = pin <= 5;
        // Holes are 26 apart. The long row starts at 14 and the short row at 27, half a step
        // lower, so pin 6 lies between pins 1 and 2.
        const QPointF at = top + (longRow ? QPointF(-6, 14 + 26 * (pin - 1)) : QPointF(6, 27 + 26 * (pin - 6)));
        // Set again for each hole because `p` is the painter inside `s`, and s.text changes its
        // pen.
        p.setPen(QPen(QColor(200, 160, 70), 1));
        p.setBrush(QColor(40, 44, 52));
        p.drawEllipse(at, 3.2, 3.2);
        // The wired pins are numbered in their wire labels instead.
        if (!longRow || !WiredSerialPins.contains(pin))
            s.text(at + QPointF(longRow ? -5 : 5, -7), QString::number(pin), Qt::white, 7, false,
                   longRow ? Qt::AlignRight : Qt::AlignLeft);
    }
}

// Repeats the long-row formula of drawSerialSocket, so the two must change together, and it holds
// for pins 1 to 5 only. With `top` at (392, 66), pin 2 is at (386, 106).
QPointF serialPin(const QPointF &top, int pin)
{
    return top + QPointF(-6, 14 + 26 * (pin - 1));
}

} // namespace

namespace Schematics {

QImage connectorCable()
{
    // A new QImage has undefined pixels until drawSheet fills the page.
    QImage image(443, 260, QImage::Format_RGB32);
    SchematicPainter s(image);
    s.drawSheet(QStringLiteral("CFX65 DATA CABLE \u00b7 12-PIN PHONE CONNECTOR"), QStringLiteral("QV-CBL-65S"));

    const QRectF phone(16, 40, 26, 186);
    s.text(QPointF(29, 33), QStringLiteral("PHONE"), Palette::DeepBlue, 8, true, Qt::AlignHCenter);
    // The pins listed as used must agree with the wires below and with the wording of the note.
    s.phoneConnector(phone, PhonePins, {1, 2, 7, 8}, true);
    // Gives the point just past the label column: x 106, with pin 7 at y 140.75 and pin 8 at
    // 156.25.
    const auto pinAt = [&](int pin) { return SchematicPainter::connectorPin(phone, pin, true, LabelWidth); };

    const QRectF shifter(190, 56, 92, 150);
    // The data pins take their y from phone pins 7 and 8, so those wires run straight across. GND
    // and VCC have rows of their own, and their wires bend.
    s.block(shifter, QStringLiteral("RS-232 LEVEL\nSHIFTER"),
            {{QStringLiteral("GND"), 92}, {QStringLiteral("VCC"), 108}, {QStringLiteral("T IN"), pinAt(7).y()},
             {QStringLiteral("R OUT"), pinAt(8).y()}},
            {{QStringLiteral("T OUT"), pinAt(7).y()}, {QStringLiteral("R IN"), pinAt(8).y()},
             {QStringLiteral("GND"), 190}});

    // Ground turns down at x 170 and supply at 158. Swapped, the ground wire's vertical run would
    // cross the supply wire leaving pin 2.
    s.wire({pinAt(1), {170, pinAt(1).y()}, {170, 92}, {shifter.left(), 92}}, SchematicPainter::Ink);
    s.wire({pinAt(2), {158, pinAt(2).y()}, {158, 108}, {shifter.left(), 108}}, SchematicPainter::Red);
    s.wire({pinAt(7), {shifter.left(), pinAt(7).y()}}, TxOrange);
    s.wire({pinAt(8), {shifter.left(), pinAt(8).y()}}, SchematicPainter::Blue);
    s.text(pinAt(7) + QPointF(40, -7), QStringLiteral("TX \u2192"), TxOrange, 8, true, Qt::AlignHCenter);
    s.text(pinAt(8) + QPointF(40, 8), QStringLiteral("RX \u2190"), SchematicPainter::Blue, 8, true, Qt::AlignHCenter);

    const QPointF socket(392, 66);
    // The three wires turn up at x 316, 330 and 344, the topmost first, so none crosses another.
    // Colours follow the signal, so phone TX stays orange into the PC's RXD pin.
    s.wire({{shifter.right(), pinAt(7).y()}, {316, pinAt(7).y()}, {316, serialPin(socket, 2).y()}, serialPin(socket, 2)},
           TxOrange);
    s.wire({{shifter.right(), pinAt(8).y()}, {330, pinAt(8).y()}, {330, serialPin(socket, 3).y()}, serialPin(socket, 3)},
           SchematicPainter::Blue);
    s.wire({{shifter.right(), 190}, {344, 190}, {344, serialPin(socket, 5).y()}, serialPin(socket, 5)},
           SchematicPainter::Ink);
    // Drawn after the wires, so the shell hides their last stretch and they seem to enter the
    // socket instead of running across its face.
    drawSerialSocket(s, s.painter(), socket);
    s.text(serialPin(socket, 2) + QPointF(-50, -7), QStringLiteral("RXD 2"), TxOrange, 8, true);
    s.text(serialPin(socket, 3) + QPointF(-50, -7), QStringLiteral("TXD 3"), SchematicPainter::Blue, 8, true);
    s.text(serialPin(socket, 5) + QPointF(-50, -7), QStringLiteral("GND 5"), SchematicPainter::Ink, 8, true);
    s.text(socket + QPointF(0, 142), QStringLiteral("PC COM PORT"), Palette::DeepBlue, 8, true, Qt::AlignHCenter);
    s.text(socket + QPointF(0, 153), QStringLiteral("DB-9 female"), SchematicPainter::Ink, 8, false, Qt::AlignHCenter);

    s.note(QRectF(112, 214, 232, 38),
           QStringLiteral("Phone TX \u2192 PC RXD, PC TXD \u2192 phone RX. Shifter powered from phone VDD. "
                          "Pins 3\u20136 and 9\u201312 not connected."));
    return image;
}

QImage usbCable()
{
    QImage image(620, 280, QImage::Format_RGB32);
    SchematicPainter s(image);
    s.drawSheet(QStringLiteral("X65 USB DATA CABLE \u00b7 USB PLUG TO PHONE CONNECTOR"), QStringLiteral("QV-CBL-65U"));

    // USB-A plug face, upright: shell, latch windows, tongue with four contacts.
    const double usbY[] = {126, 148, 170, 192};
    // Same order as usbY: entry i names the contact centred on usbY[i].
    const QStringList usbNames = {QStringLiteral("1  VBUS"), QStringLiteral("2  D\u2212"), QStringLiteral("3  D+"),
                                  QStringLiteral("4  GND")};
    {
        // This is the painter `s` itself draws with. State left here does no harm, as its methods
        // set their own pen, brush or font.
        QPainter &p = s.painter();
        p.setPen(QPen(SchematicPainter::Ink, 1.4));
        p.setBrush(Palette::LightSteel);
        p.drawRoundedRect(QRectF(24, 104, 52, 108), 4, 4);
        p.setBrush(Palette::DarkSteel);
        p.drawRect(QRectF(29, 120, 8, 10));
        p.drawRect(QRectF(29, 186, 8, 10));
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRectF(48, 112, 20, 92));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 172, 74));
        for (const double y : usbY)
            p.drawRect(QRectF(50, y - 5, 10, 10));
    }
    s.text(QPointF(50, 97), QStringLiteral("USB A PLUG"), Palette::DeepBlue, 8, true, Qt::AlignHCenter);
    for (int i = 0; i < 4; ++i)
        s.text(QPointF(86, usbY[i]), usbNames.at(i), SchematicPainter::Ink, 8, true);

    const QRectF bridge(240, 92, 120, 120);
    const QRectF phone(556, 40, 26, 192);
    // The labels are on the left here, so `false` must match the phoneConnector call below. With a
    // pitch of 16, pin 3 is at y 80, pin 7 at 144 and pin 8 at 160.
    const auto pinAt = [&](int pin) { return SchematicPainter::connectorPin(phone, pin, false, LabelWidth); };
    // Left pins sit at the plug's contact heights and right pins at the phone's, so the direct
    // wires on both sides are level. RXD is opposite phone pin 7, whose TX feeds it.
    s.block(bridge, QStringLiteral("USB\u2013SERIAL\nBRIDGE 3.3 V"),
            {{QStringLiteral("VCC"), usbY[0]}, {QStringLiteral("D\u2212"), usbY[1]}, {QStringLiteral("D+"), usbY[2]},
             {QStringLiteral("GND"), usbY[3]}},
            {{QStringLiteral("RXD"), pinAt(7).y()}, {QStringLiteral("TXD"), pinAt(8).y()}});

    constexpr double WireStart = 150;
    s.wire({{WireStart, usbY[0]}, {bridge.left(), usbY[0]}}, SchematicPainter::Red);
    // The colour is ignored, since `white` brings its own outline.
    s.wire({{WireStart, usbY[1]}, {bridge.left(), usbY[1]}}, SchematicPainter::Ink, true);
    s.wire({{WireStart, usbY[2]}, {bridge.left(), usbY[2]}}, SchematicPainter::Green);
    s.wire({{WireStart, usbY[3]}, {bridge.left(), usbY[3]}}, SchematicPainter::Ink);
    s.text(QPointF(WireStart + 4, usbY[0] - 8), QStringLiteral("+5 V"), SchematicPainter::Red, 8, true);

    // VBUS also charges the phone, through a diode so the phone can't back-feed the bus.
    s.wire({{190, usbY[0]}, {190, 66}, {300, 66}}, SchematicPainter::Red);
    // Fills the gap between the wire ending at x 300 and the one starting at 320, so its length
    // must equal that gap.
    s.diode(QPointF(300, 66), 20, SchematicPainter::Red);
    s.wire({{320, 66}, {440, 66}, {440, pinAt(3).y()}, pinAt(3)}, SchematicPainter::Red);
    s.junction({190, usbY[0]}, SchematicPainter::Red);
    s.text(QPointF(310, 54), QStringLiteral("CHARGE"), SchematicPainter::Red, 8, true, Qt::AlignHCenter);

    // A branch at x 200 drops 12 from the ground wire, and the symbol takes it down to y 218.
    s.junction({200, usbY[3]}, SchematicPainter::Ink);
    s.wire({{200, usbY[3]}, {200, usbY[3] + 12}}, SchematicPainter::Ink);
    s.ground({200, usbY[3] + 12});
    // The phone's ground gets its own symbol instead of a line across the sheet. It hangs from y
    // 48 to 62, clear of the charge wire entering pin 3 at 80.
    s.wire({pinAt(1), {466, pinAt(1).y()}}, SchematicPainter::Ink);
    s.ground({466, pinAt(1).y()});

    s.wire({{bridge.right(), pinAt(7).y()}, pinAt(7)}, TxOrange);
    s.wire({{bridge.right(), pinAt(8).y()}, pinAt(8)}, SchematicPainter::Blue);
    // The wires carry no direction of their own; the arrows show it, named from the phone's side.
    s.text(QPointF(420, pinAt(7).y() - 7), QStringLiteral("\u2190 TX"), TxOrange, 8, true, Qt::AlignHCenter);
    s.text(QPointF(420, pinAt(8).y() + 8), QStringLiteral("\u2192 RX"), SchematicPainter::Blue, 8, true,
           Qt::AlignHCenter);

    s.text(QPointF(phone.center().x(), 33), QStringLiteral("PHONE"), Palette::DeepBlue, 8, true, Qt::AlignHCenter);
    // Pin 3 is used here in place of pin 2 in the other drawing. The list must agree with the
    // wires and the note.
    s.phoneConnector(phone, PhonePins, {1, 3, 7, 8}, false);

    s.note(QRectF(240, 234, 250, 36),
           QStringLiteral("Bridge powered from USB VBUS, which also charges the phone through the diode. "
                          "Phone pins 2, 4\u20136 and 9\u201312 not connected."));
    return image;
}

} // namespace Schematics
