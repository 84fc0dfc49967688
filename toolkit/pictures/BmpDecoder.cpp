// SPDX-License-Identifier: MIT
#include "toolkit/pictures/BmpDecoder.h"

#include "toolkit/pictures/PictureMemory.h"

#include <QtEndian>

#include <algorithm>
#include <climits>

namespace {

constexpr qsizetype FileHeaderSize = 14;
// BITMAPINFOHEADER, and the V4 and V5 headers that begin with it.
constexpr quint32 InfoHeaderSize = 40;
constexpr quint32 V4HeaderSize = 108;
constexpr quint32 V5HeaderSize = 124;
constexpr quint32 Uncompressed = 0; // BI_RGB
constexpr quint32 BitFields = 3;    // BI_BITFIELDS: masks in the V4/V5 header
// The one bit-field layout read here: 32-bit BGRA with straight alpha.
constexpr quint32 RedMask = 0x00FF0000u, GreenMask = 0x0000FF00u, BlueMask = 0x000000FFu,
                  AlphaMask = 0xFF000000u;
constexpr quint32 PaletteEntryBytes = 4; // blue, green, red, unused
constexpr QRgb Opaque = 0xFF000000u;

struct Header
{
    quint32 pixelOffset = 0;
    quint32 infoSize = 0;
    qint32 width = 0;
    qint32 height = 0;
    quint16 planes = 0;
    quint16 bitCount = 0;
    quint32 compression = 0;
    quint32 coloursUsed = 0;
};

template<typename T>
T read(const uchar *at)
{
    return qFromLittleEndian<T>(at);
}

// Only the fields every kind shares; the caller has checked there are enough
// bytes for the file header and a 40-byte info header.
Header readHeader(const uchar *bytes)
{
    const uchar *info = bytes + FileHeaderSize;
    Header header;
    header.pixelOffset = read<quint32>(bytes + 10);
    header.infoSize = read<quint32>(info);
    header.width = read<qint32>(info + 4);
    header.height = read<qint32>(info + 8);
    header.planes = read<quint16>(info + 12);
    header.bitCount = read<quint16>(info + 14);
    header.compression = read<quint32>(info + 16);
    header.coloursUsed = read<quint32>(info + 32);
    return header;
}

// One row each, straight into the scanline.
void convertRow24(const uchar *source, QRgb *target, int width)
{
    for (int x = 0; x < width; ++x, source += 3)
        target[x] = Opaque | QRgb(source[2]) << 16 | QRgb(source[1]) << 8 | source[0];
}

void convertRow32(const uchar *source, QRgb *target, int width)
{
    for (int x = 0; x < width; ++x)
        target[x] = Opaque | read<quint32>(source + 4 * x); // the fourth byte is no alpha
}

void convertRowAlpha(const uchar *source, QRgb *target, int width)
{
    for (int x = 0; x < width; ++x)
        target[x] = qPremultiply(read<quint32>(source + 4 * x));
}

// The V4 and V5 headers hold the masks at the same offsets.
bool isBgraBitFields(const uchar *info)
{
    return read<quint32>(info + 40) == RedMask && read<quint32>(info + 44) == GreenMask
        && read<quint32>(info + 48) == BlueMask && read<quint32>(info + 52) == AlphaMask;
}

void convertRow8(const uchar *source, QRgb *target, int width, const QRgb *palette)
{
    for (int x = 0; x < width; ++x)
        target[x] = palette[source[x]];
}

QImage fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return {};
}

} // namespace

namespace BmpDecoder {

QImage decode(QByteArrayView data, QString *error)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.data());
    const qsizetype size = data.size();
    if (size < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return fail(error, QStringLiteral("not a BMP"));
    if (size < FileHeaderSize + qsizetype(InfoHeaderSize))
        return fail(error, QStringLiteral("BMP header truncated"));

    const Header header = readHeader(bytes);
    if (header.infoSize != InfoHeaderSize && header.infoSize != V4HeaderSize
        && header.infoSize != V5HeaderSize)
        return fail(error, UnsupportedError);
    const bool bitFields = header.compression == BitFields && header.bitCount == 32
        && header.infoSize != InfoHeaderSize;
    if ((header.compression != Uncompressed && !bitFields)
        || (header.bitCount != 8 && header.bitCount != 24 && header.bitCount != 32))
        return fail(error, UnsupportedError);
    if (size < FileHeaderSize + qsizetype(header.infoSize))
        return fail(error, QStringLiteral("BMP header truncated"));
    if (bitFields && !isBgraBitFields(bytes + FileHeaderSize))
        return fail(error, UnsupportedError);
    if (header.planes != 1)
        return fail(error, QStringLiteral("bad BMP header"));

    // A negative height means the rows are stored top row first.
    if (header.width <= 0 || header.height == 0 || header.height == INT_MIN)
        return fail(error, QStringLiteral("bad BMP size"));
    const bool topDown = header.height < 0;
    const int width = header.width;
    const int height = topDown ? -header.height : header.height;
    if (quint64(width) * quint64(height) * sizeof(QRgb) > PictureMemory::MaxPictureBytes)
        return fail(error, QStringLiteral("picture too large"));

    // From here on `at` stays within [0, size].
    qsizetype at = FileHeaderSize + header.infoSize;
    QRgb palette[256];
    if (header.bitCount == 8) {
        const quint32 colours = header.coloursUsed ? header.coloursUsed : 256;
        if (colours > 256)
            return fail(error, QStringLiteral("bad BMP palette size"));
        if (qsizetype(colours * PaletteEntryBytes) > size - at)
            return fail(error, QStringLiteral("BMP palette truncated"));
        for (quint32 i = 0; i < colours; ++i, at += PaletteEntryBytes)
            palette[i] = Opaque | (read<quint32>(bytes + at) & 0xFFFFFF);
        // Indices past the palette come out black, as from Qt's reader.
        std::fill(palette + colours, palette + 256, Opaque);
    }

    if (header.pixelOffset > quint64(size))
        return fail(error, QStringLiteral("BMP pixel data offset beyond the data"));
    // An offset into the headers or palette is bogus; like Qt's reader, take
    // the pixels from right after them then.
    at = std::max(at, qsizetype(header.pixelOffset));

    // Every row is padded to a multiple of 4 bytes, the last one too. The size
    // limit above keeps the product far from overflowing.
    const quint64 rowBytes = (quint64(width) * header.bitCount + 31) / 32 * 4;
    if (rowBytes * quint64(height) > quint64(size - at))
        return fail(error, QStringLiteral("BMP pixel data truncated"));

    QImage image = PictureMemory::pixelBuffer(width, height, bitFields ? QImage::Format_ARGB32_Premultiplied
                                                                       : QImage::Format_RGB32);
    if (image.isNull())
        return fail(error, QStringLiteral("picture too large"));
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const uchar *source = bytes + at;
    for (int row = 0; row < height; ++row, source += rowBytes) {
        auto *target = reinterpret_cast<QRgb *>(bits + (topDown ? row : height - 1 - row) * stride);
        switch (header.bitCount) {
        case 8: convertRow8(source, target, width, palette); break;
        case 24: convertRow24(source, target, width); break;
        default:
            if (bitFields)
                convertRowAlpha(source, target, width);
            else
                convertRow32(source, target, width);
            break;
        }
    }
    if (error)
        error->clear();
    return image;
}

} // namespace BmpDecoder
