// SPDX-License-Identifier: MIT
#include "Writers.h"

#include "Quantize.h"

#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// Builds complete JPEG, BMP and ICO files in memory. JPEG goes through libjpeg, while the two
// Windows formats are assembled here by appending bytes, and BMP files and icon images share the
// helpers for the info header, palette and rows. Output is only appended, so every size and offset
// has to be known before the header holding it is written. The row functions return one unpadded
// row each, and putRows sets their order and pads them.
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int IconDirSize = 6;
constexpr int IconEntrySize = 16;
constexpr quint32 NoCompression = 0; // BI_RGB
constexpr qint32 PixelsPerMetre = 3780; // 96 dpi
constexpr int OpaqueAlpha = 128; // at or above this a pixel is kept by the icon mask

// Little-endian on any host, as both Windows formats require.
void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Rounds up to a multiple of four by adding 3 and clearing the low two bits: 5 becomes 8, and 8
// stays 8.
int paddedRow(int bytes)
{
    return (bytes + 3) & ~3;
}

// A positive height tells readers that the rows run bottom-up, which is the order putRows writes.
void putInfoHeader(QByteArray &out, int width, int height, int bitCount, quint32 imageSize,
                   quint32 coloursUsed)
{
    put32(out, InfoHeaderSize);
    put32(out, static_cast<quint32>(width));
    put32(out, static_cast<quint32>(height));
    put16(out, 1); // planes
    put16(out, static_cast<quint16>(bitCount));
    put32(out, NoCompression);
    put32(out, imageSize);
    put32(out, PixelsPerMetre);
    put32(out, PixelsPerMetre);
    // Zero stands for the full palette of the bit depth, or for none at 24 and 32 bits.
    put32(out, coloursUsed);
    put32(out, 0); // all colours important
}

// Writes exactly `entries` colours of four bytes, black past the end of `colours`, because the
// pixel data is expected right after a full table.
void putPalette(QByteArray &out, const QList<QRgb> &colours, int entries)
{
    for (int i = 0; i < entries; ++i) {
        const QRgb c = i < colours.size() ? colours.at(i) : 0;
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
}

// Only for BMP files; an image inside an icon starts at the info header.
void putFileHeader(QByteArray &out, quint32 fileSize, quint32 pixelOffset)
{
    out.append("BM", 2);
    put32(out, fileSize);
    put32(out, 0); // reserved
    put32(out, pixelOffset);
}

// Rows bottom-up, each padded to four bytes; `row(y)` gives one row's bytes.
template<typename RowFn>
void putRows(QByteArray &out, int height, int rowBytes, RowFn row)
{
    // A 24-bit row 443 pixels wide has 1329 bytes and gets 3 more, making 1332.
    const QByteArray padding(paddedRow(rowBytes) - rowBytes, '\0');
    for (int y = height - 1; y >= 0; --y) {
        out.append(row(y));
        out.append(padding);
    }
}

// Reads the line as QRgb values, so the image must be in a 32-bit format.
QByteArray bgrRow(const QImage &rgb32, int y)
{
    QByteArray row;
    row.reserve(rgb32.width() * 3);
    const auto *line = reinterpret_cast<const QRgb *>(rgb32.constScanLine(y));
    for (int x = 0; x < rgb32.width(); ++x)
        row.append(char(qBlue(line[x]))).append(char(qGreen(line[x]))).append(char(qRed(line[x])));
    return row;
}

QByteArray bgraRow(const QImage &argb, int y)
{
    QByteArray row;
    row.reserve(argb.width() * 4);
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
        const QRgb c = line[x];
        row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(qAlpha(c)));
    }
    return row;
}

// Packs palette indices at 4 or 8 bits per pixel, leftmost pixel in the high nibble.
QByteArray indexRow(const QImage &indexed, int y, int bitCount)
{
    const uchar *line = indexed.constScanLine(y);
    if (bitCount == 8)
        return QByteArray(reinterpret_cast<const char *>(line), indexed.width());
    // An odd width rounds up: five pixels take three bytes, and the last low nibble stays 0.
    // Indices 2 and 9 side by side become 0x29.
    QByteArray row((indexed.width() + 1) / 2, '\0');
    for (int x = 0; x < indexed.width(); ++x)
        row[x / 2] = char(row[x / 2] | (line[x] & 0x0f) << (x % 2 ? 0 : 4));
    return row;
}

// A set bit means transparent, with the leftmost pixel in the top bit: pixel 10 is bit 0x20 of
// byte 1.
QByteArray maskRow(const QImage &argb, int y)
{
    QByteArray row((argb.width() + 7) / 8, '\0');
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
        if (qAlpha(line[x]) < OpaqueAlpha)
            row[x / 8] = char(row[x / 8] | 0x80 >> (x % 8));
    }
    return row;
}

// Pixels the mask keeps, laid over `background` and made opaque; the rest
// black, so the screen shows through unchanged where the mask is set.
QImage flattened(const QImage &argb, QRgb background)
{
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(src[x]);
            // Must be the same test as in maskRow. If they differed, a blackened pixel could be
            // shown, or a coloured one combined with the screen.
            if (a < OpaqueAlpha) {
                dst[x] = qRgb(0, 0, 0);
                continue;
            }
            // Adding 127 rounds to nearest: 100 over 0 at alpha 150 is 15000 / 255, which gives 59
            // instead of 58.
            const auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            dst[x] = qRgb(mix(qRed(src[x]), qRed(background)), mix(qGreen(src[x]), qGreen(background)),
                          mix(qBlue(src[x]), qBlue(background)));
        }
    }
    return out;
}

// One icon image in file order: info header, palette at 4 or 8 bits, colour rows, mask rows.
QByteArray iconDib(const Writers::IconImage &icon, QRgb flattenOnto)
{
    // This format is not premultiplied, so the colours are at full strength when `flattened`
    // weights them by alpha.
    const QImage argb = icon.image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    const int bits = icon.bitCount;
    const int xorRowBytes = (w * bits + 7) / 8;
    const int andRowBytes = (w + 7) / 8;
    // Both bitmaps count, each with its own padding. At 16 x 16 and 4 bits, that is 16 rows of 8
    // plus 16 rows of 4, or 192 bytes.
    const quint32 imageSize = quint32(paddedRow(xorRowBytes) * h + paddedRow(andRowBytes) * h);

    QByteArray dib;
    // The height is doubled because an icon's header counts the colour bitmap and the mask
    // together.
    putInfoHeader(dib, w, h * 2, bits, imageSize, 0);
    // Alpha is stored as it is, so nothing is flattened; the mask still follows.
    if (bits == 32) {
        putRows(dib, h, xorRowBytes, [&](int y) { return bgraRow(argb, y); });
    } else {
        const QImage flat = flattened(argb, flattenOnto);
        if (bits == 24) {
            putRows(dib, h, xorRowBytes, [&](int y) { return bgrRow(flat, y); });
        } else {
            // Entry 0 stays black for the masked pixels.
            const QImage indexed = Quantize::toIndexed(flat, (1 << bits), qRgb(0, 0, 0));
            // The header gave 0 colours used, so a reader expects all 16 or 256 entries, however
            // few the image has.
            putPalette(dib, indexed.colorTable(), 1 << bits);
            putRows(dib, h, xorRowBytes, [&](int y) { return indexRow(indexed, y, bits); });
        }
    }
    // Taken from `argb`, since the flattened copy has no alpha left.
    putRows(dib, h, andRowBytes, [&](int y) { return maskRow(argb, y); });
    return dib;
}

struct JpegErrorExit
{
    // libjpeg calls this on a fatal error and requires that it does not return, so jpeg() has no
    // error path of its own.
    static void handle(j_common_ptr info)
    {
        char message[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, message);
        std::fprintf(stderr, "assetgen: libjpeg: %s\n", message);
        std::exit(1); // a tool run by hand: stopping is the right answer
    }
};

} // namespace

namespace Writers {

QByteArray jpeg(const QImage &image, int quality, bool fullChroma)
{
    // Three bytes per pixel in R, G, B order is what JCS_RGB with three components reads, so rows
    // can be passed on as they are.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which can already report
    // errors.
    info.err = jpeg_std_error(&errors);
    errors.error_exit = &JpegErrorExit::handle;
    jpeg_create_compress(&info);

    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one and grows it as needed. Pointer and size are
    // final only after jpeg_finish_compress, and the memory is then ours to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set first, and must come before the settings below, which it
    // would otherwise reset.
    jpeg_set_defaults(&info); // baseline sequential, JFIF APP0, 4:2:0
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE; // smaller files, still baseline
    info.dct_method = JDCT_ISLOW;
    // Component 0 is luma, which defaults to 2 x 2 against 1 x 1 for chroma. Lowering it to 1 x 1
    // puts all three at full resolution.
    if (fullChroma) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, though compression only reads the row.
        // jpeg_write_scanlines advances next_scanline, which ends the loop.
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

QByteArray bmp24(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = rgb.width() * 3;
    const quint32 pixelBytes = quint32(paddedRow(rowBytes) * rgb.height());
    // With no palette, the pixels start at byte 54.
    const quint32 offset = FileHeaderSize + InfoHeaderSize;

    QByteArray out;
    putFileHeader(out, offset + pixelBytes, offset);
    putInfoHeader(out, rgb.width(), rgb.height(), 24, pixelBytes, 0);
    putRows(out, rgb.height(), rowBytes, [&](int y) { return bgrRow(rgb, y); });
    return out;
}

QByteArray bmp8(const QImage &indexed)
{
    constexpr int PaletteEntries = 256;
    // Release builds normally drop this check, so callers have to keep to the rule themselves.
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8 && indexed.colorCount() <= PaletteEntries);
    const int rowBytes = indexed.width();
    const quint32 pixelBytes = quint32(paddedRow(rowBytes) * indexed.height());
    // The table is written in full whatever the image uses, so pixels start at 14 + 40 + 1024 =
    // 1078. A 620 x 280 image adds 173600 bytes, for a file of 174678.
    const quint32 offset = FileHeaderSize + InfoHeaderSize + PaletteEntries * 4;

    QByteArray out;
    putFileHeader(out, offset + pixelBytes, offset);
    putInfoHeader(out, indexed.width(), indexed.height(), 8, pixelBytes, PaletteEntries);
    putPalette(out, indexed.colorTable(), PaletteEntries);
    putRows(out, indexed.height(), rowBytes, [&](int y) { return indexRow(indexed, y, 8); });
    return out;
}

QByteArray ico(const QList<IconImage> &images, QRgb flattenOnto)
{
    // Encoded before the directory is written, because each entry there states its image's size
    // and offset.
    QList<QByteArray> dibs;
    for (const IconImage &icon : images)
        dibs << iconDib(icon, flattenOnto);

    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // type: icon
    put16(out, quint16(images.size()));
    // The first image follows the whole directory: with three images, at 6 + 3 * 16 = 54.
    quint32 offset = quint32(IconDirSize + IconEntrySize * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const IconImage &icon = images.at(i);
        const int side = icon.image.width();
        // One byte cannot hold 256, so the format writes that size as 0.
        out.append(char(side >= 256 ? 0 : side));
        out.append(char(icon.image.height() >= 256 ? 0 : icon.image.height()));
        out.append(char(icon.bitCount < 8 ? 1 << icon.bitCount : 0)); // palette size, 0 from 8 bits up
        out.append('\0');
        put16(out, 1); // planes
        put16(out, quint16(icon.bitCount));
        put32(out, quint32(dibs.at(i).size()));
        put32(out, offset);
        offset += quint32(dibs.at(i).size());
    }
    // Must be in directory order and without gaps, or the offsets above would point to the wrong
    // bytes.
    for (const QByteArray &dib : dibs)
        out.append(dib);
    return out;
}

} // namespace Writers
