// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/pictures/Picture.h"

#include <QImage>
#include <QWidget>

class QPainter;

// A picture area. It draws its picture in one of three ways:
// - stretched to the whole area by plain pixel dropping and repeating,
// - unscaled from the top-left corner, clipped at the right and bottom,
// - transparent: a bitmap leaves every pixel of its bottom-left pixel's
//   colour unpainted (a JPEG draws opaque).
// With auto-size on, the area takes its picture's natural size.
// A picture that cannot be decoded when it is first drawn is reported once
// (HandlerGuard::report), as a failing handler is, and the area stays empty.
// A stretched area draws a photograph from a copy decoded at a reduced size
// (Picture::imageToFill); an unscaled one draws it enlarged from its largest
// reduced copy until it is decoded in the background.
// An area given a focus policy can be clicked from the keyboard: Enter,
// keypad Enter or Space while it has the focus; it then shows a focus frame.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    // The area keeps its own copy; the decoded image is shared, not redone.
    void setPicture(const Picture &picture);
    const Picture &picture() const { return m_picture; }

    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    void setTransparent(bool transparent);
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

    QSize sizeHint() const override;

    // Whether a click does anything: something listens to clicked().
    bool isClickable() const;
    // What a click does, for assistive tools' press action.
    void click();

signals:
    // A left button pressed and released inside the area, or a click key
    // pressed while it has the focus.
    void clicked();
    // Every pointer movement over the area, buttons or not.
    void mouseMoved(const QPoint &pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const QImage &imageToDraw();
    void drawPicture(QPainter &painter);
    void drawFocusFrame(QPainter &painter) const;
    void reportUndecodable();
    void followPictureSize();

    Picture m_picture;
    QImage m_keyed; // the transparent form of a bitmap, made on first draw
    bool m_stretch = false;
    bool m_transparent = false;
    bool m_autoSize = false;
    bool m_pressed = false;
    bool m_reported = false; // this picture's decoding error, once
};
