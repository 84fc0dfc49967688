// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QSize>

// One built-in picture: its encoded file bytes, exactly as compiled in, and
// the size at which it is drawn unscaled, read from the file by the build.
// The bytes live in the binary's read-only data for the whole run; a
// PictureAsset only points at them. Their encoding (JPEG, BMP or icon) is
// told by their first bytes when they are decoded.
struct PictureAsset
{
    QSize naturalSize;
    QByteArrayView bytes;

    bool isNull() const { return bytes.isEmpty(); }
};
