// SPDX-License-Identifier: MIT
#include "toolkit/controls/TImage.h"

#include "toolkit/base/AccessibleFactory.h"
#include "toolkit/base/HandlerGuard.h"
#include "toolkit/controls/TImageAccessible.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The focus frame's width, laid over the picture's edge.
constexpr int FocusFrameWidth = 2;

// Every pixel of the key colour becomes fully transparent.
QImage keyOut(const QImage &image, QRgb key)
{
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    key |= 0xFF000000u;
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    return keyed;
}

} // namespace

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    installAccessibleFor<TImage, TImageAccessible>();
}

void TImage::setPicture(const Picture &picture)
{
    m_picture = picture;
    m_keyed = QImage();
    m_reported = false;
    followPictureSize();
    update();
}

void TImage::setStretch(bool stretch)
{
    if (m_stretch == stretch)
        return;
    m_stretch = stretch;
    update();
}

void TImage::setTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    m_keyed = QImage();
    update();
}

void TImage::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    followPictureSize();
}

QSize TImage::sizeHint() const
{
    return m_picture.isNull() ? QWidget::sizeHint() : m_picture.size();
}

void TImage::followPictureSize()
{
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
}

const QImage &TImage::imageToDraw()
{
    const qreal ratio = devicePixelRatioF();
    const QImage &image = m_stretch
        ? m_picture.imageToFill(QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio))))
        : m_picture.image();
    if (!m_transparent || m_picture.kind() != Picture::Kind::Bitmap || image.isNull())
        return image;
    if (m_keyed.isNull())
        m_keyed = keyOut(image, image.pixel(0, image.height() - 1));
    return m_keyed;
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawPicture(painter);
    if (hasFocus())
        drawFocusFrame(painter);
}

void TImage::drawPicture(QPainter &painter)
{
    if (m_picture.isNull())
        return;
    if (!m_stretch) {
        // A photograph at its natural size shows at once, enlarged from the
        // reduced copy it came with, and sharp once decoded in the background.
        const QImage early = m_picture.readyCopyWhileDecoding();
        if (!early.isNull()) {
            // Started once this frame is on its way, so the decoding does not
            // compete with drawing it.
            QTimer::singleShot(0, this, [this] {
                m_picture.decodeInBackground([area = QPointer<TImage>(this)] {
                    if (area)
                        area->update();
                });
            });
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(0, 0), m_picture.size()), early);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            return;
        }
    }
    const QImage &image = imageToDraw();
    if (image.isNull()) {
        reportUndecodable();
        return;
    }
    // No SmoothPixmapTransform: a stretched picture takes, for each device
    // pixel, the one nearest source pixel, on a high-density screen too.
    if (m_stretch)
        painter.drawImage(rect(), image);
    else
        painter.drawImage(QPoint(0, 0), image);
}

void TImage::reportUndecodable()
{
    if (m_reported || m_picture.errorString().isEmpty())
        return;
    m_reported = true;
    const QString message = QStringLiteral("This picture cannot be shown: %1.").arg(m_picture.errorString());
    QMetaObject::invokeMethod(
        this, [message] { HandlerGuard::report(message); }, Qt::QueuedConnection);
}

// Drawn only while the area has the focus, which a mouse click never gives
// it, so the picture a mouse user sees is untouched. A solid band along the
// edges: the style's focus frame would tint the whole picture.
void TImage::drawFocusFrame(QPainter &painter) const
{
    const QColor color = palette().color(QPalette::Highlight);
    const QRect area = rect();
    const int band = std::min({FocusFrameWidth, area.width() / 2, area.height() / 2});
    painter.fillRect(QRect(area.left(), area.top(), area.width(), band), color);
    painter.fillRect(QRect(area.left(), area.bottom() - band + 1, area.width(), band), color);
    painter.fillRect(QRect(area.left(), area.top(), band, area.height()), color);
    painter.fillRect(QRect(area.right() - band + 1, area.top(), band, area.height()), color);
}

bool TImage::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TImage::clicked));
}

void TImage::click()
{
    emit clicked();
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool isClick = m_pressed && event->button() == Qt::LeftButton
                         && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    if (isClick)
        click();
    QWidget::mouseReleaseEvent(event);
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TImage::keyPressEvent(QKeyEvent *event)
{
    const bool clickKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                          || event->key() == Qt::Key_Space;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!clickKey || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}
