// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/pictures/PictureMemory.h"

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

// A picture as a picture area holds it: the encoded bytes of a built-in file
// (JPEG, BMP, PNG or ICO, told apart by their signature), decoded the first time
// the picture is drawn, so a hidden window's pictures cost nothing. Copies are
// cheap and share the one decoded image, which is immutable and freed when the
// last copy goes; so assigning a picture to another area never decodes it
// again, and no area can change what another shows.
class Picture
{
public:
    enum class Kind { None, Jpeg, Bitmap, Png, Icon };

    Picture() = default;
    // `encoded` must stay valid while any copy lives (built-in data does).
    // When it lies in `encodedPages`' block, that block is told once the
    // picture is decoded (see PictureMemory); the block must outlive the
    // picture's copies.
    // `reduced` may hold copies of a photograph already decoded reduced (by
    // the build, made by the same decoder), which imageToFill then takes
    // instead of decoding one.
    Picture(QByteArrayView encoded, QSize naturalSize,
            PictureMemory::EncodedPages *encodedPages = nullptr, QList<QImage> reduced = {});
    // An icon showing the one image that fits `area` best (see
    // PictureDecoder::decodeIconFitting). Its size is that image's, read from
    // the icon's directory; nothing is decoded until it is drawn.
    static Picture iconFitting(QByteArrayView encoded, QSize area);

    bool isNull() const { return !m_shared; }
    Kind kind() const;
    QSize size() const;

    // The decoded image, upright, in Format_RGB32 (or ARGB32_Premultiplied
    // for pictures with alpha); a null image if the data is corrupt.
    const QImage &image() const;
    bool isDecoded() const;
    // Why the image is null after decoding; empty while it is not.
    QString errorString() const;

    // The image to draw scaled into `deviceArea` (in device pixels). A JPEG
    // photograph (PictureMemory::PhotographFromPixels) at least twice the
    // area's size each way comes reduced (JpegDecoder::decodeReduced), no
    // smaller than the area: a ready copy of that size if it was given one,
    // else decoded once for that area; never at full size. Any other picture
    // gives image().
    const QImage &imageToFill(QSize deviceArea) const;

    // For a photograph drawn at its natural size: the largest reduced copy
    // it was given, to draw enlarged while its full image is decoded in the
    // background; a null image for any other picture, or once decoded.
    QImage readyCopyWhileDecoding() const;
    // Decodes the full image on a worker thread, unless it is decoded or
    // being decoded; `done` runs in the event loop once image() holds it.
    void decodeInBackground(std::function<void()> done) const;
    // Lets go of a photograph's full image (tens of megabytes), which only a
    // showing at its natural size needs, for every copy; the next image()
    // decodes it again, and a decoding under way is dropped. Any other
    // picture, or a photograph that failed to decode, keeps what it has.
    void releaseFullImage() const;

    // True when both pictures share the same decoded image.
    bool sharesImageWith(const Picture &other) const { return m_shared == other.m_shared; }

    // How many pictures have been decoded in this process; lets tests and
    // benchmarks prove a draw reused an image instead of decoding it again.
    static int decodeCount();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
