// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Encoders for the three file formats the program embeds. Each returns the
// complete file; the same image always gives the same bytes.
namespace Writers {

constexpr int DefaultJpegQuality = 89;

// Baseline JFIF, 8-bit YCbCr, 4:4:4 when `fullChroma` (keeps thin red and
// yellow marks sharp), else 4:2:0.
QByteArray jpeg(const QImage &image, int quality = DefaultJpegQuality, bool fullChroma = false);

// Uncompressed Windows bitmap, bottom-up, 24-bit.
QByteArray bmp24(const QImage &image);

// Uncompressed Windows bitmap, bottom-up, 8-bit with a 256-entry palette.
// `indexed` must be Format_Indexed8 with at most 256 colours.
QByteArray bmp8(const QImage &indexed);

// One image of an icon file: drawn in ARGB32 at its final size and stored at
// `bitCount` bits per pixel (4, 8, 24 or 32).
struct IconImage
{
    QImage image;
    int bitCount = 32;
};

// Icon file: directory, then each image as a DIB (XOR bitmap at its depth,
// palette where it has one, then the 1-bit AND mask). Below 32 bits, pixels
// under half opacity become transparent through the mask and the rest are
// laid over `flattenOnto`, since there is no alpha to blend with.
QByteArray ico(const QList<IconImage> &images, QRgb flattenOnto);

} // namespace Writers
