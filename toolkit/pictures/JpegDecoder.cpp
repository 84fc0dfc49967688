// SPDX-License-Identifier: MIT
#include "toolkit/pictures/JpegDecoder.h"

#include "toolkit/pictures/PictureMemory.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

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

// Everything that lives across setjmp is plain data or set up before it.
bool decodeInto(jpeg_decompress_struct &cinfo, ErrorManager &errors, QByteArrayView data,
                QImage &image)
{
    if (setjmp(errors.jumpBack))
        return false;

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);

    constexpr quint64 BytesPerPixel = 4;
    if (quint64(cinfo.image_width) * cinfo.image_height * BytesPerPixel
        > PictureMemory::MaxPictureBytes) {
        std::snprintf(errors.message, sizeof errors.message, "picture too large");
        return false;
    }

    switch (cinfo.jpeg_color_space) {
    case JCS_CMYK:
    case JCS_YCCK:
        // The extended colour spaces cannot take CMYK; no built-in picture is.
        std::snprintf(errors.message, sizeof errors.message, "CMYK JPEG is not supported");
        return false;
    default:
        cinfo.out_color_space = JCS_EXT_BGRX;
        break;
    }

    jpeg_start_decompress(&cinfo);
    image = PictureMemory::pixelBuffer(static_cast<int>(cinfo.output_width),
                                static_cast<int>(cinfo.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        std::snprintf(errors.message, sizeof errors.message, "picture too large");
        return false;
    }
    // Several rows per call: with subsampled chroma the library otherwise
    // upsamples into a spare row and copies each one out.
    constexpr JDIMENSION RowsPerCall = 16;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    JSAMPROW rows[RowsPerCall];
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION count = std::min(RowsPerCall, cinfo.output_height - cinfo.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = bits + (cinfo.output_scanline + i) * stride;
        jpeg_read_scanlines(&cinfo, rows, count);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

namespace JpegDecoder {

QImage decode(QByteArrayView data, QString *error)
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
    const bool ok = decodeInto(cinfo, errors, data, image);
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

} // namespace JpegDecoder
