// SPDX-License-Identifier: MIT
#include "toolkit/pictures/JpegDecoder.h"

#include "toolkit/pictures/PictureMemory.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// libjpeg's default error handler prints and calls exit(). Ours jumps back to
// the decode call instead, and treats warnings (a truncated stream is only a
// warning to libjpeg, which then pads the picture with grey) as errors too.
struct ErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jumpBack;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto *manager = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jumpBack, 1);
}

void emitMessage(j_common_ptr cinfo, int msgLevel)
{
    if (msgLevel < 0) // a warning: corrupt data the library would paper over
        errorExit(cinfo);
}

void outputMessage(j_common_ptr) {}

constexpr unsigned int ExifMarker = JPEG_APP0 + 1;

// The EXIF orientation (1 to 8) from an APP1 segment: the TIFF header, in
// either byte order, and the first directory's tag 0x0112. 1 (as stored)
// when there is none or it makes no sense.
int exifOrientation(const jpeg_decompress_struct &cinfo)
{
    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker; marker = marker->next) {
        const JOCTET *data = marker->data;
        const unsigned int length = marker->data_length;
        if (marker->marker != ExifMarker || length < 14 || std::memcmp(data, "Exif\0\0", 6) != 0)
            continue;
        const JOCTET *tiff = data + 6;
        const unsigned int size = length - 6;
        const bool little = tiff[0] == 'I' && tiff[1] == 'I';
        if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
            continue;
        const auto number = [&](unsigned int at, int bytes) {
            unsigned int value = 0;
            for (int i = 0; i < bytes; ++i) {
                const unsigned int byte = tiff[at + unsigned(little ? bytes - 1 - i : i)];
                value = value << 8 | byte;
            }
            return value;
        };
        if (number(2, 2) != 42)
            continue;
        const unsigned int directory = number(4, 4);
        if (directory > size - 2)
            continue;
        const unsigned int entries = number(directory, 2);
        for (unsigned int i = 0; i < entries; ++i) {
            const unsigned int entry = directory + 2 + 12 * i;
            if (entry > size - 12)
                break;
            if (number(entry, 2) != 0x0112)
                continue;
            // A SHORT, held in the first two bytes of the value field.
            const unsigned int value = number(entry + 8, 2);
            return number(entry + 2, 2) == 3 && value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

// Where a decoded pixel goes in the upright picture: for the pixel at (x, y)
// of the stored w x h picture, the pixel index base + x * dx + y * dy of the
// destination, whose rows are `stride` pixels apart.
struct Placement
{
    qsizetype base;
    qsizetype dx;
    qsizetype dy;
};

Placement placementFor(int orientation, qsizetype w, qsizetype h, qsizetype stride)
{
    switch (orientation) {
    case 2: return {w - 1, -1, stride};                   // mirrored left to right
    case 3: return {(h - 1) * stride + w - 1, -1, -stride}; // turned half round
    case 4: return {(h - 1) * stride, 1, -stride};        // mirrored top to bottom
    case 5: return {0, stride, 1};                        // mirrored along the diagonal
    case 6: return {h - 1, stride, -1};                   // turned a quarter clockwise
    case 7: return {(w - 1) * stride + h - 1, -stride, -1}; // mirrored along the other diagonal
    case 8: return {(w - 1) * stride, -stride, 1};        // turned a quarter anticlockwise
    default: return {0, 1, stride};
    }
}

bool turnsSideways(int orientation)
{
    return orientation >= 5;
}

// One row of CMYK samples as opaque RGB. Adobe's files hold the inks
// inverted (0 is full ink), which is how libjpeg hands them over; others
// hold them as they are.
void cmykToRgb(const JSAMPLE *in, QRgb *out, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        int c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// The largest of 1/8, 1/4 and 1/2 that keeps a w x h picture at least
// `atLeast`; 1 when none does.
unsigned int reductionFor(JDIMENSION w, JDIMENSION h, QSize atLeast)
{
    if (atLeast.isEmpty())
        return 1;
    for (unsigned int denominator : {8u, 4u, 2u}) {
        if ((w + denominator - 1) / denominator >= unsigned(atLeast.width())
            && (h + denominator - 1) / denominator >= unsigned(atLeast.height()))
            return denominator;
    }
    return 1;
}

void failWith(ErrorManager &errors, const char *message)
{
    std::snprintf(errors.message, sizeof errors.message, "%s", message);
}

// Everything that lives across setjmp is plain data or set up before it.
bool decodeInto(jpeg_decompress_struct &cinfo, ErrorManager &errors, QByteArrayView data,
                QSize atLeast, QImage &image)
{
    if (setjmp(errors.jumpBack))
        return false;

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, ExifMarker, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);

    constexpr quint64 BytesPerPixel = 4;
    if (quint64(cinfo.image_width) * cinfo.image_height * BytesPerPixel
        > PictureMemory::MaxPictureBytes) {
        failWith(errors, "picture too large");
        return false;
    }

    const int orientation = exifOrientation(cinfo);
    if (turnsSideways(orientation))
        atLeast.transpose();
    cinfo.scale_num = 1;
    cinfo.scale_denom = reductionFor(cinfo.image_width, cinfo.image_height, atLeast);

    // libjpeg turns YCCK into CMYK itself; the extended RGB spaces cannot
    // take either, so CMYK comes as inks and is turned into colour here.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;

    jpeg_start_decompress(&cinfo);
    const auto width = qsizetype(cinfo.output_width);
    const auto height = qsizetype(cinfo.output_height);
    image = turnsSideways(orientation)
        ? PictureMemory::pixelBuffer(int(height), int(width), QImage::Format_RGB32)
        : PictureMemory::pixelBuffer(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull()) {
        failWith(errors, "picture too large");
        return false;
    }
    // Several rows per call: with subsampled chroma the library otherwise
    // upsamples into a spare row and copies each one out.
    constexpr JDIMENSION RowsPerCall = 16;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    JSAMPROW rows[RowsPerCall];

    if (orientation == 1 && !cmyk) {
        // The common case: straight into the picture's own rows.
        while (cinfo.output_scanline < cinfo.output_height) {
            const JDIMENSION count = std::min(RowsPerCall, cinfo.output_height - cinfo.output_scanline);
            for (JDIMENSION i = 0; i < count; ++i)
                rows[i] = bits + (cinfo.output_scanline + i) * stride;
            jpeg_read_scanlines(&cinfo, rows, count);
        }
        jpeg_finish_decompress(&cinfo);
        return true;
    }

    // Else a band of rows at a time, then each pixel to its upright place.
    // The band lives in the decompressor's pool, freed with it on any exit.
    const JDIMENSION sampleRow = cinfo.output_width * 4;
    JSAMPARRAY band = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                 JPOOL_IMAGE, sampleRow, RowsPerCall);
    auto *rgb = reinterpret_cast<QRgb *>(
        (*cinfo.mem->alloc_large)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, sampleRow));
    const bool inverted = cinfo.saw_Adobe_marker;
    const Placement place = placementFor(orientation, width, height, stride / 4);
    auto *const pixels = reinterpret_cast<QRgb *>(bits);
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION first = cinfo.output_scanline;
        const JDIMENSION count = std::min(RowsPerCall, cinfo.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = band[i];
        jpeg_read_scanlines(&cinfo, rows, count);
        for (JDIMENSION i = 0; i < count; ++i) {
            const QRgb *source = reinterpret_cast<const QRgb *>(band[i]);
            if (cmyk) {
                cmykToRgb(band[i], rgb, cinfo.output_width, inverted);
                source = rgb;
            }
            QRgb *to = pixels + place.base + qsizetype(first + i) * place.dy;
            for (qsizetype x = 0; x < width; ++x, to += place.dx)
                *to = source[x];
        }
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

QImage decodeAt(QByteArrayView data, QSize atLeast, QString *error)
{
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("empty JPEG data");
        return {};
    }

    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = errorExit;
    errors.pub.emit_message = emitMessage;
    errors.pub.output_message = outputMessage;

    QImage image;
    const bool ok = decodeInto(cinfo, errors, data, atLeast, image);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        if (error)
            *error = QString::fromLocal8Bit(errors.message);
        return {};
    }
    if (error)
        error->clear();
    return image;
}

} // namespace

namespace JpegDecoder {

QImage decode(QByteArrayView data, QString *error)
{
    return decodeAt(data, QSize(), error);
}

QImage decodeReduced(QByteArrayView data, QSize atLeast, QString *error)
{
    return decodeAt(data, atLeast, error);
}

QSize reducedSize(QSize natural, QSize atLeast)
{
    if (natural.isEmpty())
        return natural;
    // The same in upright terms as in stored ones: each side on its own.
    const unsigned int denominator = reductionFor(JDIMENSION(natural.width()), JDIMENSION(natural.height()), atLeast);
    return {int((unsigned(natural.width()) + denominator - 1) / denominator),
            int((unsigned(natural.height()) + denominator - 1) / denominator)};
}

} // namespace JpegDecoder
