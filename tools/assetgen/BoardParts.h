// SPDX-License-Identifier: MIT
#pragma once

#include "Random.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// The colours of one board photograph.
struct BoardColours
{
    QColor mask;      // solder mask over bare laminate
    QColor copper;    // solder mask over copper: traces and pours show through lighter
    QColor silk;      // silkscreen print
    QColor benchTop;  // the mat the board lies on, top and bottom of its gradient
    QColor benchBottom;
};

enum class PartKind {
    Pour,            // copper area under the mask
    Traces,          // `count` routed tracks with vias, inside the rectangle
    Shield,          // tin-plated can; `count` > 0 gives it ventilation holes
    Chip,            // moulded package without visible leads
    Qfp,             // package with gull-wing leads on four sides
    Passives,        // `count` groups of small resistors and capacitors
    KeyPads,         // gold keypad domes' contacts, `count` columns
    SystemConnector, // the handset's bottom connector, `count` contacts
    SimHolder,
    BatteryPads,     // `count` large spring-contact pads
    FlexConnector,   // board-to-board connector, `count` pins a row
    Crystal,
    TestPads,        // `count` round gold probe pads
    Hole,            // plated mounting hole filling the rectangle
    Cutout,          // a notch in the board outline
    Silk,            // printed text
};

// One item of a board layout, in millimetres from the board's top-left.
struct Part
{
    PartKind kind;
    QRectF mm;
    int count = 0;
    QString text = {};
};

// Draws board items in millimetre coordinates; the caller sets the
// painter's transform (placement, rotation, pixels per millimetre). Items
// remember the area they cover so scattered parts don't land on them.
class BoardPainter
{
public:
    BoardPainter(QPainter &painter, const QSizeF &boardMm, const QList<Part> &parts,
                 const BoardColours &colours, std::uint32_t seed);

    // Keeps scattered parts off an area drawn later (the probe pad).
    void reserve(const QRectF &r) { m_occupied << r; }
    // The outline with its cutouts, filled with the mask; clips what follows.
    void drawBody();
    void draw(const Part &part);
    // A single gold probe pad, the one the picture is about.
    void drawProbePad(const QPointF &centre, double diameter);

private:
    void drawPour(const QRectF &r);
    void drawTraces(const QRectF &r, int count);
    void drawVia(const QPointF &centre);
    void drawShield(const QRectF &r, bool vented, const QString &text);
    void drawChip(const QRectF &r, const QString &text);
    void drawQfp(const QRectF &r, const QString &text);
    void drawPassives(const QRectF &r, int groups);
    void drawPassive(const QRectF &body, bool horizontal);
    void labelGroup(const QRectF &group, bool horizontal, bool capacitors);
    void drawOutline(const QRectF &r);
    void drawKeyPads(const QRectF &r, int columns);
    void drawSystemConnector(const QRectF &r, int contacts);
    void drawSimHolder(const QRectF &r);
    void drawBatteryPads(const QRectF &r, int count);
    void drawFlexConnector(const QRectF &r, int pins);
    void drawCrystal(const QRectF &r, const QString &text);
    void drawTestPads(const QRectF &r, int count);
    void drawHole(const QRectF &r);
    void drawSilk(const QRectF &r, const QString &text);
    void drawShadow(const QRectF &r, double radius);
    void drawText(const QRectF &r, const QString &text, const QColor &colour, double heightMm,
                  bool bold = false);
    bool isFree(const QRectF &r) const;

    QPainter &m_painter;
    QSizeF m_boardMm;
    QList<Part> m_parts;
    BoardColours m_colours;
    Random m_random;
    QList<QRectF> m_occupied;
};

// Pale ENIG gold across a rectangle.
QBrush goldBrush(const QRectF &r);
