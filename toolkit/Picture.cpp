/*
 * Keeps a picture as encoded bytes and decodes it at the first call to image(). The state sits in
 * a Shared block, so pictures holding the same block share one decode and its result. Building one
 * only sniffs the format and takes the size it is told; without a block, the getters answer with
 * empty values.
 */
#include "toolkit/Picture.h"

#include "toolkit/PictureDecoder.h"

#include <atomic>

namespace {
std::atomic<int> s_decodeCount{0};
}

struct Picture::Shared
{
    // A view, not a copy: the bytes must stay valid until image() has decoded them.
    QByteArrayView encoded;
    QSize naturalSize;
    Kind kind = Kind::None;
    AfterDecode afterDecode = nullptr;
    bool decoded = false;
    QImage image;
    QString error;
};

Picture::Picture(QByteArrayView encoded, QSize naturalSize, AfterDecode afterDecode)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->encoded = encoded;
    m_shared->afterDecode = afterDecode;
    m_shared->naturalSize = naturalSize;
    switch (PictureDecoder::sniff(encoded)) {
    case PictureDecoder::Format::Jpeg: m_shared->kind = Kind::Jpeg; break;
    case PictureDecoder::Format::Bmp: m_shared->kind = Kind::Bitmap; break;
    case PictureDecoder::Format::Ico: m_shared->kind = Kind::Icon; break;
    case PictureDecoder::Format::Unknown: m_shared->kind = Kind::None; break;
    }
}

Picture Picture::fromImage(const QImage &image)
{
    Picture picture;
    picture.m_shared = std::make_shared<Shared>();
    picture.m_shared->kind = Kind::Decoded;
    picture.m_shared->naturalSize = image.size();
    picture.m_shared->image = image;
    // Marked as decoded so that image() never tries the empty encoded view.
    picture.m_shared->decoded = true;
    return picture;
}

Picture::Kind Picture::kind() const
{
    return m_shared ? m_shared->kind : Kind::None;
}

QSize Picture::size() const
{
    return m_shared ? m_shared->naturalSize : QSize();
}

const QImage &Picture::image() const
{
    static const QImage none;
    if (!m_shared)
        return none;
    Shared &shared = *m_shared;
    if (!shared.decoded) {
        // Set before decoding, so a failed decode is not tried again: later calls return the same
        // null image, with the reason in errorString().
        shared.decoded = true;
        ++s_decodeCount;
        shared.image = PictureDecoder::decode(shared.encoded, &shared.error);
        // The real size replaces the one given to the constructor; after a failure the given size
        // stands.
        if (!shared.image.isNull())
            shared.naturalSize = shared.image.size();
        // Runs after a failed decode as well.
        if (shared.afterDecode)
            shared.afterDecode();
    }
    return shared.image;
}

bool Picture::isDecoded() const
{
    return m_shared && m_shared->decoded;
}

QString Picture::errorString() const
{
    return m_shared ? m_shared->error : QString();
}

int Picture::decodeCount()
{
    return s_decodeCount.load();
}
