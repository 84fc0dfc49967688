// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>

// Palette reduction for the palettised files (8-bit bitmaps, 4- and 8-bit
// icon images): median cut over the image's colours, then each pixel takes
// its nearest palette entry. No dithering: the drawings are flat colours
// with anti-aliased edges, which dither would only speckle.
namespace Quantize {

// Format_Indexed8 copy of `image` with at most `maxColours` entries; the
// `reserved` colours come first, in order, and the image's own colours fill
// the rest.
QImage toIndexed(const QImage &image, int maxColours, const QList<QRgb> &reserved = {});

inline QImage toIndexed(const QImage &image, int maxColours, QRgb firstEntry)
{
    return toIndexed(image, maxColours, QList<QRgb>{firstEntry});
}

} // namespace Quantize
