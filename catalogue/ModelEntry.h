// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/PictureAsset.h"

#include <QByteArray>
#include <QPoint>

#include <optional>

// One row of the selector: the handset (or cable) name, which is also the key
// it is found by, with its test-point picture and identification picture,
// and where on the test-point picture the test point and its ground lie.
struct ModelEntry
{
    QByteArray text;
    PictureAsset testPoint;
    PictureAsset identification;
    // Pixels of the test-point picture (column, row from its top left); none
    // on a cable's schematic.
    std::optional<QPoint> testPointPlace;
    std::optional<QPoint> groundPlace;
};
