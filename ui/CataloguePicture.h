// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/PictureAsset.h"
#include "toolkit/Picture.h"

// A built-in picture as a picture area takes it: not decoded until drawn, and
// its encoded bytes given back to the system once it is drawn.
inline Picture pictureOf(const PictureAsset &asset)
{
    return Picture(asset.bytes, asset.naturalSize, &Catalogue::releaseEncodedPagesSoon);
}
