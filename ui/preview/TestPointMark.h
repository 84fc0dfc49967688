// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPointF>
#include "ui/preview/MomentaryOverlay.h"

#include <QPointer>

#include <chrono>

class PreviewPicture;

// A ring around a point of the picture, in sight for a moment so the eye
// finds it after the view has jumped there, one of the view's momentary
// overlays; it follows the picture as it is scrolled, dragged or zoomed.
class TestPointMark : public MomentaryOverlay
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultShownFor{1500};
    // Sized on the screen, not on the picture: wide enough to circle a pad
    // and the solder around it at the readable zoom.
    static constexpr double Radius = 56;
    static inline const QColor RingColour = Qt::white;

    // Lies over `viewport`, the scroll area's view of `picture`.
    TestPointMark(QWidget *viewport, PreviewPicture *picture);

    // Rings `point` (in picture pixels) at once, for the time set.
    void mark(QPointF point);
    // Where the ringed point lies in the view.
    QPointF centreInView() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QPointer<PreviewPicture> m_picture;
    QPointF m_point;
};
