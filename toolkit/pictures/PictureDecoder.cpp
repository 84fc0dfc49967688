// SPDX-License-Identifier: MIT
#include "toolkit/pictures/PictureDecoder.h"

#include "toolkit/pictures/BmpDecoder.h"
#include "toolkit/pictures/JpegDecoder.h"

#include "toolkit/pictures/PictureMemory.h"

#include <QBuffer>
#include <QImageReader>

namespace {

QImage toScreenFormat(const QImage &image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// The image `reader` reads next, in the screen's format; empty with the
// reader's error when it cannot.
QImage readNext(QImageReader &reader, QString *error)
{
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return {};
    }
    if (error)
        error->clear();
    return toScreenFormat(image);
}

QImage readWithQt(QByteArrayView data, const char *format, QString *error)
{
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    // The signature told the format; probing would load every image format
    // plugin Qt has just to ask it.
    reader.setAutoDetectImageFormat(false);
    // Upright, as the file's own orientation says (a PNG may carry EXIF).
    reader.setAutoTransform(true);
    // Qt's own limit (128 MB) would refuse pictures ours takes; ours refuses
    // the rest by the size the header claims, before anything is allocated.
    reader.setAllocationLimit(int(PictureMemory::MaxPictureBytes >> 20));
    const QSize claimed = reader.size();
    if (claimed.isValid()
        && quint64(claimed.width()) * quint64(claimed.height()) * 4 > PictureMemory::MaxPictureBytes) {
        if (error)
            *error = QStringLiteral("picture too large");
        return {};
    }
    return readNext(reader, error);
}

// Our own decoder for the kinds of bitmap built in; Qt's reader for the rest.
// A damaged bitmap of a kind ours reads stays an error: Qt's reader would
// return a truncated one as a whole picture, the rows it lacks unfilled.
QImage decodeBitmap(QByteArrayView data, QString *error)
{
    QString ownError;
    QImage image = BmpDecoder::decode(data, &ownError);
    if (image.isNull() && ownError == BmpDecoder::UnsupportedError)
        return readWithQt(data, "bmp", error);
    if (error)
        *error = ownError;
    return image;
}

struct IconEntry
{
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

// The icon directory lists each image's size and colour depth, in the order
// Qt's reader returns them. A width or height byte of 0 means 256.
QList<IconEntry> iconDirectory(QByteArrayView data)
{
    QList<IconEntry> entries;
    if (data.size() < 6)
        return entries;
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    const int count = byte(4) | byte(5) << 8;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * qsizetype(i);
        if (at + 16 > data.size())
            break;
        entries.append({byte(at) ? byte(at) : 256, byte(at + 1) ? byte(at + 1) : 256,
                        byte(at + 6) | byte(at + 7) << 8});
    }
    return entries;
}

// The index of the image that fits `area` best, or -1 for an empty directory.
int bestIconFitting(const QList<IconEntry> &entries, QSize area)
{
    int best = -1;
    const auto better = [&](const IconEntry &a, const IconEntry &b) {
        const bool aFits = a.width <= area.width() && a.height <= area.height();
        const bool bFits = b.width <= area.width() && b.height <= area.height();
        if (aFits != bFits)
            return aFits;
        const int aPixels = a.width * a.height;
        const int bPixels = b.width * b.height;
        if (aPixels != bPixels)
            return aFits ? aPixels > bPixels : aPixels < bPixels;
        return a.bitCount > b.bitCount;
    };
    for (int i = 0; i < entries.size(); ++i) {
        if (best < 0 || better(entries[i], entries[best]))
            best = i;
    }
    return best;
}

} // namespace

namespace PictureDecoder {

Format sniff(QByteArrayView data)
{
    const auto starts = [&](QByteArrayView magic) { return data.startsWith(magic); };
    if (starts("\xFF\xD8\xFF"))
        return Format::Jpeg;
    if (starts("BM"))
        return Format::Bmp;
    if (starts("\x89PNG\r\n\x1A\n"))
        return Format::Png;
    if (starts(QByteArrayView("\x00\x00\x01\x00", 4)))
        return Format::Ico;
    return Format::Unknown;
}

QImage decode(QByteArrayView data, QString *error)
{
    switch (sniff(data)) {
    case Format::Jpeg:
        return JpegDecoder::decode(data, error);
    case Format::Bmp:
        return decodeBitmap(data, error);
    case Format::Png:
        return readWithQt(data, "png", error);
    case Format::Ico:
        return decodeIconFitting(data, QSize(256, 256), error);
    case Format::Unknown:
        break;
    }
    if (error)
        *error = QStringLiteral("unknown picture format");
    return {};
}

QImage decodeReduced(QByteArrayView data, QSize atLeast, QString *error)
{
    if (sniff(data) == Format::Jpeg)
        return JpegDecoder::decodeReduced(data, atLeast, error);
    return decode(data, error);
}

QSize iconSizeFitting(QByteArrayView data, QSize area)
{
    const QList<IconEntry> entries = iconDirectory(data);
    const int best = bestIconFitting(entries, area);
    return best < 0 ? QSize() : QSize(entries[best].width, entries[best].height);
}

QImage decodeIconFitting(QByteArrayView data, QSize area, QString *error)
{
    const int best = bestIconFitting(iconDirectory(data), area);
    if (best < 0) {
        if (error)
            *error = QStringLiteral("icon holds no image");
        return {};
    }

    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    reader.setAutoDetectImageFormat(false); // loads the ICO plugin only
    if (!reader.jumpToImage(best)) {
        if (error)
            *error = QStringLiteral("icon image %1 cannot be read").arg(best);
        return {};
    }
    return readNext(reader, error);
}

} // namespace PictureDecoder
