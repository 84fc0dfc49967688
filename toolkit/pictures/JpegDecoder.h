// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

// Decodes a JPEG file held in memory with libjpeg-turbo straight into
// QImage::Format_RGB32 (the format the screen uses, so drawing needs no
// conversion), upright: the EXIF orientation that cameras and phones write
// (all eight values) is applied while the rows are written. CMYK and YCCK
// files come out in true colour; Adobe's inverted CMYK is told by its APP14
// marker, as Photoshop writes it.
//
// Corrupt or truncated data never ends the process: the result is a null
// image and `error` (when given) says why.
namespace JpegDecoder {

// At full scale, with the decompressor's default settings.
QImage decode(QByteArrayView data, QString *error = nullptr);

// Reduced by the largest of 1/2, 1/4 and 1/8 that keeps the upright picture
// at least `atLeast` in both directions (libjpeg scales while it decodes,
// averaging each block, so a photograph is never held at full size); at full
// scale when none does.
QImage decodeReduced(QByteArrayView data, QSize atLeast, QString *error = nullptr);

// The size decodeReduced gives a picture of upright size `natural`.
QSize reducedSize(QSize natural, QSize atLeast);

} // namespace JpegDecoder
