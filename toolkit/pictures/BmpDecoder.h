// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QLatin1StringView>
#include <QString>

// Decodes the uncompressed Windows bitmaps the program has built in (8-bit
// paletted, 24- and 32-bit) straight into QImage::Format_RGB32, opaque. Qt's
// reader costs a plugin lookup on first use, an intermediate image and a
// conversion pass; this writes each pixel once. A 32-bit bitmap whose V4 or
// V5 header gives bit fields for the usual BGRA layout keeps its alpha (the
// look's pictures): it comes out as Format_ARGB32_Premultiplied.
//
// Any other kind of BMP (run-length or bit-field encoded, other depths, OS/2
// headers) gives a null image and exactly UnsupportedError, for the caller to
// try Qt's reader. Damaged data of a kind it reads gives a null image and
// another error text; it never reads past the data.
namespace BmpDecoder {

inline constexpr QLatin1StringView UnsupportedError{"unsupported BMP"};

QImage decode(QByteArrayView data, QString *error = nullptr);

} // namespace BmpDecoder
