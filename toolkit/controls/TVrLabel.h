// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// The raised, textured title label. It has no background of its own and
// draws, into an off-screen image copied to the screen in one piece:
// - the text centred: x = max(2, (width - textWidth) / 2), y = (height - textHeight) / 2;
// - the text at (x+1, y+1) in the shadow colour, at (x-1, y-1) in the
//   highlight colour, then at (x, y) in the window-text colour;
// - the texture, stretched to the whole label by pixel dropping/repeating,
//   replacing the face pixels of the letters (underline included).
//
// The off-screen image has the screen's device pixels and is transparent
// outside the lettering, so whatever the parent paints shows through; it is
// kept until the text, font, size, palette, texture or pixel ratio changes.
class TVrLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    static constexpr QRgb ShadowColor = 0xff0b79ca;    // RGB 11, 121, 202
    static constexpr QRgb HighlightColor = 0xff808080; // the system grey

    explicit TVrLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTexture(const QImage &texture);

    // The lettering's face and where its line starts (the centring rule
    // above); assistive tools locate the characters with them.
    QFont letteringFont() const;
    QPoint textOrigin() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void invalidate();
    const QImage &composed();
    QImage deviceImage(qreal ratio) const;
    QSize deviceSize(qreal ratio) const;
    const QImage &stretchedTexture();
    void drawRaisedText(QPainter &painter, QPoint origin) const;
    void drawTexturedFace(QPainter &painter, QPoint origin);
    void drawLayer(QPainter &painter, QPoint origin, const QColor &color) const;

    QString m_text;
    QImage m_texture;
    QImage m_composed;         // null when it must be rebuilt
    QImage m_stretchedTexture; // null when it must be rebuilt
};
