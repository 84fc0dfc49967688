// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/controls/TImage.h"

#include <QImage>
#include <QPointF>

// The preview's picture area. At the natural size it draws exactly as a
// picture area does; zoomed, it takes the zoomed size and draws only the
// part of the picture that is exposed, straight from the decoded image:
// - magnified: each device pixel takes the nearest picture pixel, as the
//   main window's scaled picture does, so the pixels stay sharp;
// - at one picture pixel per device pixel: copied without resampling;
// - reduced: averaged over the picture pixels each device pixel covers,
//   made once per zoom and then copied, so thin traces and lettering do not
//   break up or flicker while panning as dropped pixels would.
// Its accessible name says the zoom it is drawn at.
class PreviewPicture : public TImage
{
    Q_OBJECT
public:
    explicit PreviewPicture(QWidget *parent = nullptr);

    // Shows `picture` at its natural size, as every showing starts.
    void showAtNaturalSize(const Picture &picture);
    // Lets go of what only a showing needs, for the window's hidden time: a
    // photograph's full image (Picture::releaseFullImage) and the copy
    // reduced for a zoom.
    void releaseDecoded();

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

    // What the view has brought to its middle ("the test point"), for the
    // accessible name beside the zoom; empty for no place in particular.
    // A new zoom forgets it.
    void setShownPlace(const QString &place);

    // Where a point of the area lies on the picture, in picture pixels, and
    // back.
    QPointF picturePointAt(QPointF pos) const { return pos / m_zoom; }
    QPointF posOfPicturePoint(QPointF point) const { return point * m_zoom; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void nameForZoom();
    QSize zoomedSize() const;
    const QImage &reduced(const QImage &image, double devicePixelRatio);

    double m_zoom;
    QString m_shownPlace;
    // The reduced picture for the zoom and device pixel ratio it was made at.
    QImage m_reduced;
    double m_reducedScale = 0;
    qint64 m_reducedFrom = 0;
};
