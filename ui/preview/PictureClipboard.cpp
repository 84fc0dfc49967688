// SPDX-License-Identifier: MIT
#include "ui/preview/PictureClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

// Offers an image on the clipboard through a QMimeData subclass that holds the picture and
// produces each format in retrieveData() on request.
const QString PngType = QStringLiteral("image/png");
// Qt's own type for an image; QMimeData::hasImage() looks for it.
const QString QtImageType = QStringLiteral("application/x-qt-image");

class PictureMimeData : public QMimeData
{
public:
    explicit PictureMimeData(const QImage &image) : m_image(image) {}

    QStringList formats() const override { return {PngType, QtImageType}; }
    bool hasFormat(const QString &type) const override { return formats().contains(type); }

protected:
    QVariant retrieveData(const QString &type, QMetaType) const override
    {
        if (type == QtImageType)
            return m_image;
        if (type != PngType)
            return {};
        // An encoding that wrote nothing leaves this empty, so the next request tries again.
        if (m_png.isEmpty()) {
            QBuffer buffer(&m_png);
            buffer.open(QIODevice::WriteOnly);
            m_image.save(&buffer, "PNG");
        }
        return m_png;
    }

private:
    QImage m_image;
    // Filled from the const retrieveData(), hence mutable.
    mutable QByteArray m_png;
};

} // namespace

void copyPictureToClipboard(const QImage &image)
{
    // A null image leaves what the clipboard already holds untouched.
    if (image.isNull())
        return;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(new PictureMimeData(image));
}
