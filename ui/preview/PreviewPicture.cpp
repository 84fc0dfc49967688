// SPDX-License-Identifier: MIT
#include "ui/preview/PreviewPicture.h"

#include "ui/preview/PreviewZoom.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Lengths that are whole up to rounding are taken as whole: a third of 933
// is 311, not 312.
int covering(double length) { return int(std::ceil(length - 1e-6)); }

} // namespace

PreviewPicture::PreviewPicture(QWidget *parent)
    : TImage(parent), m_zoom(PreviewZoom::Natural)
{
    nameForZoom();
}

// A screen reader hears how large the picture is drawn, as a sighted user
// sees, and where the view went when it went somewhere in particular.
void PreviewPicture::nameForZoom()
{
    const QString size = m_zoom == PreviewZoom::Natural ? QStringLiteral("natural size") : PreviewZoom::percent(m_zoom);
    const QString place = m_shownPlace.isEmpty() ? QString() : m_shownPlace + QStringLiteral(", ");
    setAccessibleName(QStringLiteral("Test point picture, ") + place + size);
}

void PreviewPicture::setShownPlace(const QString &place)
{
    if (place == m_shownPlace)
        return;
    m_shownPlace = place;
    nameForZoom();
}

void PreviewPicture::showAtNaturalSize(const Picture &picture)
{
    m_zoom = PreviewZoom::Natural;
    m_shownPlace.clear();
    m_reduced = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setPicture(picture);
    setAutoSize(true);
    nameForZoom();
}

void PreviewPicture::releaseDecoded()
{
    picture().releaseFullImage();
    m_reduced = QImage();
}

void PreviewPicture::setZoom(double zoom)
{
    if (zoom == m_zoom || zoom <= 0)
        return;
    m_zoom = zoom;
    m_shownPlace.clear();
    // Zoomed, the picture covers its area, so the panel under it need not be
    // drawn first; at the natural size the panel is drawn under it, as under
    // any widget.
    const QImage &image = picture().image();
    setAttribute(Qt::WA_OpaquePaintEvent, zoom != PreviewZoom::Natural && !image.isNull() && !image.hasAlphaChannel());
    if (!picture().isNull())
        resize(zoomedSize());
    nameForZoom();
    update();
}

// The whole picture, its last pixels perhaps only in part.
QSize PreviewPicture::zoomedSize() const
{
    const QSize natural = picture().size();
    return {std::max(1, covering(natural.width() * m_zoom)), std::max(1, covering(natural.height() * m_zoom))};
}

const QImage &PreviewPicture::reduced(const QImage &image, double devicePixelRatio)
{
    const double scale = m_zoom * devicePixelRatio;
    if (m_reducedScale != scale || m_reducedFrom != image.cacheKey() || m_reduced.isNull()) {
        const QSize size(std::max(1, covering(image.width() * scale)), std::max(1, covering(image.height() * scale)));
        m_reduced = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_reducedScale = scale;
        m_reducedFrom = image.cacheKey();
    }
    return m_reduced;
}

void PreviewPicture::paintEvent(QPaintEvent *event)
{
    if (m_zoom == PreviewZoom::Natural) {
        TImage::paintEvent(event);
        return;
    }
    const QImage &image = picture().image();
    if (image.isNull())
        return;

    // Drawn in device pixels, so that where one picture pixel meets one
    // device pixel the painter copies instead of scaling.
    const double ratio = devicePixelRatioF();
    const QImage *source = &image;
    double scale = m_zoom * ratio; // device pixels per source pixel
    if (PreviewZoom::isDeviceStep(m_zoom, ratio)) {
        scale = 1;
    } else if (scale < 1) {
        source = &reduced(image, ratio);
        scale = 1;
    }

    // The area's last row and column of pixels may hold only part of a
    // picture pixel; the rest is filled, as nothing is drawn under the area.
    const QRectF area(0, 0, width() * ratio, height() * ratio);
    const QRectF covered(0, 0, std::floor(source->width() * scale), std::floor(source->height() * scale));
    const QColor fringe = palette().color(QPalette::Window);

    QPainter painter(this);
    // One rectangle at a time: the painter's fast paths take a rectangular
    // clip, not the exposed region as a whole.
    for (const QRect &exposed : event->region()) {
        painter.resetTransform();
        painter.setClipRect(exposed);
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        const QRectF device(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio);
        const int left = std::clamp(int(std::floor(device.left() / scale)), 0, source->width());
        const int top = std::clamp(int(std::floor(device.top() / scale)), 0, source->height());
        const int right = std::clamp(int(std::ceil(device.right() / scale)), left, source->width());
        const int bottom = std::clamp(int(std::ceil(device.bottom() / scale)), top, source->height());
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            painter.fillRect(QRectF(covered.right(), 0, area.width() - covered.width(), area.height()), fringe);
            painter.fillRect(QRectF(0, covered.bottom(), covered.width(), area.height() - covered.height()), fringe);
        }
        const QRect part(left, top, right - left, bottom - top);
        if (part.isEmpty())
            continue;
        if (scale == 1)
            painter.drawImage(QPointF(part.topLeft()), *source, part);
        else
            painter.drawImage(QRectF(QPointF(part.topLeft()) * scale, QSizeF(part.size()) * scale), *source, part);
    }
}
