// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// Drawing-office conventions shared by the cable drawings: paper, frame,
// wires with junction dots, pin blocks, ground symbols, small lettering.
class SchematicPainter
{
public:
    explicit SchematicPainter(QImage &image);

    void drawSheet(const QString &title, const QString &drawingNumber);
    // An orthogonal wire through `points`; `white` draws it as an outlined white core.
    void wire(const QList<QPointF> &points, const QColor &colour, bool white = false);
    void junction(const QPointF &at, const QColor &colour);
    void ground(const QPointF &at);
    void diode(const QPointF &left, double length, const QColor &colour);
    // A functional block with named pins along its left and right edges.
    struct Pin
    {
        QString name;
        double y;
    };
    void block(const QRectF &r, const QString &title, const QList<Pin> &left, const QList<Pin> &right);
    // A 12-way phone connector seen face-on, contacts numbered; pins in
    // `used` are labelled in ink, the rest in grey. Labels go on `labelsRight`.
    void phoneConnector(const QRectF &body, const QStringList &names, const QList<int> &used, bool labelsRight);
    void text(const QPointF &at, const QString &s, const QColor &colour, int px, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft);
    void note(const QRectF &r, const QString &s);

    // For one-off shapes (plug, socket) drawn beside the conventions.
    QPainter &painter() { return m_painter; }

    static QPointF connectorPin(const QRectF &body, int pin, bool labelsRight, double labelWidth);

    static const QColor Ink;
    static const QColor Grey;
    static const QColor Red;
    static const QColor Green;
    static const QColor Blue;

private:
    QFont font(int px, bool bold) const;

    QImage &m_image;
    QPainter m_painter;
};
