// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// Decodes a JPEG file held in memory with libjpeg-turbo: full scale, the
// decompressor's default settings, straight into QImage::Format_RGB32 (the
// format the screen uses, so drawing needs no conversion).
//
// Corrupt or truncated data never ends the process: the result is a null
// image and `error` (when given) says why.
namespace JpegDecoder {

QImage decode(QByteArrayView data, QString *error = nullptr);

} // namespace JpegDecoder
