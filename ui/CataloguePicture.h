// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/PictureAsset.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureMemory.h"

// The built-in pictures' block of encoded bytes, handed back to the system
// after their pictures are decoded. Made on first use: by then the
// application exists, which its release timer needs.
inline PictureMemory::EncodedPages &builtInEncodedPages()
{
    static PictureMemory::EncodedPages pages(Catalogue::encodedBlock());
    return pages;
}

// A built-in picture as a picture area takes it: not decoded until drawn, and
// its encoded bytes given back to the system once it is drawn.
inline Picture pictureOf(const PictureAsset &asset)
{
    return Picture(asset.bytes, asset.naturalSize, &builtInEncodedPages());
}
