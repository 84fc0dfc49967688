// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

// The one entry point that turns built-in picture bytes into an image:
// JPEG through libjpeg-turbo, the common BMP kinds through our own decoder,
// other BMPs, PNG and ICO through Qt's image readers. Every picture comes
// out upright (as its EXIF orientation says), in Format_RGB32, or
// Format_ARGB32_Premultiplied when it has alpha (drawn over whatever lies
// beneath it). A picture whose pixels would take more than
// PictureMemory::MaxPictureBytes is refused.
// Bad data gives a null image and an error text, never a crash.
namespace PictureDecoder {

enum class Format { Unknown, Jpeg, Bmp, Png, Ico };

Format sniff(QByteArrayView data);

// Decodes the picture (for an icon: its largest image).
QImage decode(QByteArrayView data, QString *error = nullptr);

// Decodes the picture no smaller than `atLeast` (upright) but, where the
// format allows it cheaply (JPEG, reduced while decoding by 1/2, 1/4 or 1/8),
// not much larger either; other formats at full size.
QImage decodeReduced(QByteArrayView data, QSize atLeast, QString *error = nullptr);

// For an icon: the image that fits `area` best (the largest that fits inside
// it, preferring more colour depth; the smallest one if none fits).
QImage decodeIconFitting(QByteArrayView data, QSize area, QString *error = nullptr);

// The size of the image decodeIconFitting picks, read from the icon's
// directory without decoding anything; invalid if the icon lists no image.
QSize iconSizeFitting(QByteArrayView data, QSize area);

} // namespace PictureDecoder
