// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QSize>

// One built-in picture: its encoded file bytes, exactly as compiled in, and
// the size at which it is drawn unscaled. The bytes live in the binary's
// read-only data for the whole run; a PictureAsset only points at them.
struct PictureAsset
{
    enum class Format { Jpeg, Bmp, Ico };

    Format format = Format::Jpeg;
    QSize naturalSize;
    QByteArrayView bytes;

    bool isNull() const { return bytes.isEmpty(); }
};
