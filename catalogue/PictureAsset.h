// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QSize>

// One built-in picture: its encoded file bytes, exactly as compiled in, and
// the size at which it is drawn unscaled, read from the file by the build.
// The bytes live in the binary's read-only data for the whole run; a
// PictureAsset only points at them. Their encoding (JPEG, BMP or icon) is
// told by their first bytes when they are decoded.
struct PictureAsset
{
    // A photograph as the build decoded it reduced: Format_RGB32 rows, unpadded.
    struct Reduced
    {
        QSize size;
        const uchar *pixels;
    };

    QSize naturalSize;
    QByteArrayView bytes;
    QList<Reduced> reduced; // a photograph's, largest first; none for others

    bool isNull() const { return bytes.isEmpty(); }
};
