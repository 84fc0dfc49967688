// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/PictureAsset.h"

#include <QByteArray>

// One row of the selector: the handset (or cable) name, which is also the key
// it is found by, with its test-point picture and identification picture.
struct ModelEntry
{
    QByteArray text;
    PictureAsset testPoint;
    PictureAsset identification;
};
