// SPDX-License-Identifier: MIT
#include "toolkit/controls/TVrLabel.h"

#include "toolkit/base/AccessibleFactory.h"
#include "toolkit/controls/TVrLabelAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// The lettering never starts closer than this to the left edge, even when
// the text is wider than the label.
constexpr int MinTextLeft = 2;
// How far the shadow and the highlight sit from the face, diagonally.
constexpr int RaiseOffset = 1;

const QPoint ShadowOffset(RaiseOffset, RaiseOffset);
const QPoint HighlightOffset(-RaiseOffset, -RaiseOffset);

// Pixels at least half covered take the whole colour; the rest are cleared.
void keepWholePixels(QImage &layer, QRgb opaque)
{
    constexpr int HalfCovered = 128;
    for (int y = 0; y < layer.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            line[x] = qAlpha(line[x]) >= HalfCovered ? opaque : 0;
    }
}

} // namespace

TVrLabel::TVrLabel(QWidget *parent) : QWidget(parent)
{
    // No WA_OpaquePaintEvent and no auto-fill: Qt paints the parent under
    // us, and the composed image is transparent outside the lettering.
    installAccessibleFor<TVrLabel, TVrLabelAccessible>();
}

void TVrLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    const QString before = std::exchange(m_text, text);
    setAccessibleName(text);
    // Readers that keep the text read through the text interface hear of
    // the change as well as of the new name.
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, before, text);
        QAccessible::updateAccessibility(&event);
    }
    invalidate();
}

void TVrLabel::setTexture(const QImage &texture)
{
    m_texture = texture;
    m_stretchedTexture = QImage();
    invalidate();
}

void TVrLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, composed());
}

void TVrLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        invalidate();
    QWidget::changeEvent(event);
}

void TVrLabel::resizeEvent(QResizeEvent *event)
{
    m_stretchedTexture = QImage();
    invalidate();
    QWidget::resizeEvent(event);
}

void TVrLabel::invalidate()
{
    m_composed = QImage();
    update();
}

// Without antialiasing every lettering pixel is wholly face, shadow or
// highlight, so the texture replaces the face exactly and edges stay crisp.
QFont TVrLabel::letteringFont() const
{
    QFont lettering = font();
    lettering.setStyleStrategy(QFont::NoAntialias);
    return lettering;
}

QPoint TVrLabel::textOrigin() const
{
    const QFontMetrics metrics(letteringFont());
    const int x = std::max(MinTextLeft, (width() - metrics.horizontalAdvance(m_text)) / 2);
    const int y = (height() - metrics.height()) / 2;
    return {x, y};
}

// The image has the screen's device pixels, so on a high-density screen
// the lettering is drawn at full resolution instead of being enlarged.
const QImage &TVrLabel::composed()
{
    const qreal ratio = devicePixelRatioF();
    if (!m_composed.isNull() && m_composed.devicePixelRatio() != ratio)
        m_composed = QImage();
    if (!m_composed.isNull() || size().isEmpty())
        return m_composed;
    m_composed = deviceImage(ratio);
    QPainter painter(&m_composed);
    const QPoint origin = textOrigin();
    drawRaisedText(painter, origin);
    drawTexturedFace(painter, origin);
    return m_composed;
}

QImage TVrLabel::deviceImage(qreal ratio) const
{
    QImage image(deviceSize(ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QSize TVrLabel::deviceSize(qreal ratio) const
{
    return (QSizeF(size()) * ratio).toSize();
}

void TVrLabel::drawRaisedText(QPainter &painter, QPoint origin) const
{
    drawLayer(painter, origin + ShadowOffset, QColor::fromRgb(ShadowColor));
    drawLayer(painter, origin + HighlightOffset, QColor::fromRgb(HighlightColor));
    drawLayer(painter, origin, palette().color(QPalette::WindowText));
}

// The face is drawn again as an opaque mask, filled with the texture through
// SourceIn and laid over the plain face, so only face pixels change.
void TVrLabel::drawTexturedFace(QPainter &painter, QPoint origin)
{
    if (m_texture.isNull())
        return;
    QImage face = deviceImage(m_composed.devicePixelRatio());
    QPainter facePainter(&face);
    drawLayer(facePainter, origin, Qt::black);
    facePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    facePainter.drawImage(0, 0, stretchedTexture());
    facePainter.end();
    painter.drawImage(0, 0, face);
}

// Stretched to the device pixels, by pixel dropping and repeating.
const QImage &TVrLabel::stretchedTexture()
{
    const qreal ratio = m_composed.devicePixelRatio();
    if (m_stretchedTexture.isNull() || m_stretchedTexture.devicePixelRatio() != ratio) {
        m_stretchedTexture = m_texture.scaled(deviceSize(ratio), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_stretchedTexture.setDevicePixelRatio(ratio);
    }
    return m_stretchedTexture;
}

// origin is the top-left corner of the text line, as the centring rule gives
// it. The layer is drawn apart and made wholly opaque or wholly clear pixel
// by pixel: the glyphs are never antialiased, but above a device ratio of 1
// Qt blends the underline's edges, and a blended layer would mix into the
// others.
void TVrLabel::drawLayer(QPainter &painter, QPoint origin, const QColor &color) const
{
    QImage layer = deviceImage(painter.device()->devicePixelRatioF());
    QPainter layerPainter(&layer);
    const QFont lettering = letteringFont();
    layerPainter.setFont(lettering);
    layerPainter.setPen(color);
    layerPainter.drawText(origin + QPoint(0, QFontMetrics(lettering).ascent()), m_text);
    layerPainter.end();
    keepWholePixels(layer, color.rgb());
    painter.drawImage(0, 0, layer);
}
