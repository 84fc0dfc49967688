#pragma once

#include "catalogue/PictureAsset.h"
#include "toolkit/Picture.h"

// A built-in picture as a picture area takes it: not decoded until drawn.
inline Picture pictureOf(const PictureAsset &asset)
{
    return Picture(asset.bytes, asset.naturalSize);
}
