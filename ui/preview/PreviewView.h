// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QPointer>
#include <QScrollArea>

#include "toolkit/base/WheelSteps.h"

class PreviewPicture;
class QKeyEvent;

// The preview's picture in a scroll area with no frame, whose bars appear
// only while what it holds reaches past the view. The picture sits on the
// canvas (perhaps inside other controls there), and the canvas grows with
// it. The view zooms the picture in steps (zoomIn(), Ctrl+wheel and a
// touchpad's pinch about the pointer), lets the user drag it around, and
// scrolls by the arrow, page, Home and End keys its window hands it. A click
// where no control lies is a click on the background.
class PreviewView : public QScrollArea
{
    Q_OBJECT
public:
    explicit PreviewView(QWidget *parent = nullptr);

    // What the view holds: the picture's controls are placed on it.
    QWidget *canvas() const { return widget(); }

    // The picture it zooms, somewhere on the canvas.
    void setPicture(PreviewPicture *picture);

    // The canvas just holds the picture and the controls around it, at the
    // picture's current size. For a new picture, or its new size.
    void fitCanvasToPicture();

    // A new showing: zoom gestures start afresh.
    void restart();

    // The keys and menu zoom about the middle of the view.
    void zoomIn();
    void zoomOut();
    void zoomToNaturalSize();
    // The picture's point at `anchor` (in the view) stays there as far as the
    // scroll bars can reach.
    void zoomAbout(double zoom, QPoint anchor);

    // Scrolls for a navigation key; false for any other key. The view takes
    // no focus (it would draw none and take Tab), so its window hands it keys.
    bool scrollByKey(const QKeyEvent *event);

    // The middle of the view, in global coordinates.
    QPoint globalCentre() const;

signals:
    // The left button pressed and released on the view's own background.
    void backgroundClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint viewCentre() const;
    bool zoomByWheelOrPinch(QWidget *watched, QEvent *event);
    double stepped(double zoom, int steps) const;
    bool takeBackgroundClick(QWidget *watched, QEvent *event);

    QPointer<PreviewPicture> m_picture;
    QPointer<QWidget> m_pressedBackground;
    // Wheel turns and pinch growth not yet taken as a step.
    WheelSteps m_wheelNotches;
    double m_pinchGrown = 1;
};
