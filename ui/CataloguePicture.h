// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/PictureAsset.h"
#include "toolkit/pictures/Picture.h"
#include "toolkit/pictures/PictureMemory.h"

// The largest picture an entry shows: every switch's pictures fit in its memory.
inline QSize largestEntryPicture()
{
    QSize largest(0, 0);
    const auto area = [](QSize size) { return qint64(size.width()) * size.height(); };
    for (const ModelEntry &entry : Catalogue::entries()) {
        for (const PictureAsset *asset : {&entry.testPoint, &entry.identification}) {
            if (area(asset->naturalSize) > area(largest))
                largest = asset->naturalSize;
        }
    }
    return largest;
}

// The built-in pictures' block of encoded bytes, handed back to the system
// after their pictures are decoded; the decoders are told the largest
// picture at the same time. Made on first use: by then the application
// exists, which the release timer needs.
inline PictureMemory::EncodedPages &builtInEncodedPages()
{
    static PictureMemory::EncodedPages pages = [] {
        PictureMemory::expectPicturesUpTo(largestEntryPicture());
        return PictureMemory::EncodedPages(Catalogue::encodedBlock());
    }();
    return pages;
}

// A built-in picture as a picture area takes it: not decoded until drawn, and
// its encoded bytes given back to the system once it is drawn. A photograph
// comes with the reduced copies the build made, wrapped where they lie.
inline Picture pictureOf(const PictureAsset &asset)
{
    QList<QImage> reduced;
    for (const PictureAsset::Reduced &copy : asset.reduced) {
        reduced.append(QImage(copy.pixels, copy.size.width(), copy.size.height(), copy.size.width() * 4,
                              QImage::Format_RGB32));
    }
    return Picture(asset.bytes, asset.naturalSize, &builtInEncodedPages(), std::move(reduced));
}
