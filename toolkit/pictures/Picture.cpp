// SPDX-License-Identifier: MIT
#include "toolkit/pictures/Picture.h"

#include "toolkit/pictures/JpegDecoder.h"
#include "toolkit/pictures/PictureDecoder.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>

namespace {
// Holds encoded picture bytes and turns them into pixels on first use, with one Shared state
// behind the copies of a Picture. A full decode goes through image() or, from a worker thread,
// through decodeInBackground(); imageToFill() instead serves photographs from a separate reduced
// image. Either way of decoding in full ends by setting `decoded`, which the other then respects.
// Shared has no lock: the worker only decodes captured bytes and its result is stored from the
// application's event loop, so these methods belong on that thread.
std::atomic<int> s_decodeCount{0};
}

struct Picture::Shared
{
    QByteArrayView encoded;
    QSize naturalSize;
    QSize iconArea; // valid for an icon that shows its best fit for this area
    Kind kind = Kind::None;
    PictureMemory::EncodedPages *encodedPages = nullptr;
    // Set after a failed attempt too, so true with a null `image` means the data could not be
    // decoded.
    bool decoded = false;
    QImage image;
    QString error;
    bool decodingInBackground = false;
    int fullImageRelease = 0; // counts releases; a decoding from before one is dropped
    QList<QImage> readyReduced; // made by the build, largest first
    QSize reducedFor; // the area `reduced` was decoded for
    QImage reduced;
};

namespace {

// A JPEG large enough to be drawn from reduced copies wherever it is smaller
// than its natural size (see imageToFill).
bool isPhotograph(Picture::Kind kind, QSize natural)
{
    return kind == Picture::Kind::Jpeg && PictureMemory::isPhotographSize(natural);
}

} // namespace

Picture::Picture(QByteArrayView encoded, QSize naturalSize, PictureMemory::EncodedPages *encodedPages,
                 QList<QImage> reduced)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->encoded = encoded;
    m_shared->readyReduced = std::move(reduced);
    m_shared->encodedPages = encodedPages;
    m_shared->naturalSize = naturalSize;
    switch (PictureDecoder::sniff(encoded)) {
    case PictureDecoder::Format::Jpeg: m_shared->kind = Kind::Jpeg; break;
    case PictureDecoder::Format::Bmp: m_shared->kind = Kind::Bitmap; break;
    case PictureDecoder::Format::Png: m_shared->kind = Kind::Png; break;
    case PictureDecoder::Format::Ico: m_shared->kind = Kind::Icon; break;
    case PictureDecoder::Format::Unknown: m_shared->kind = Kind::None; break;
    }
}

Picture Picture::iconFitting(QByteArrayView encoded, QSize area)
{
    // The size stays invalid for bytes that are not an icon, until a successful decode supplies
    // it.
    Picture picture(encoded, QSize());
    if (picture.kind() == Kind::Icon) {
        // A valid area is what makes image() pick one icon image: with 16, 32 and 48 pixel squares
        // listed, an area of 40 x 40 selects 32, and 10 x 10 selects 16.
        picture.m_shared->iconArea = area;
        picture.m_shared->naturalSize = PictureDecoder::iconSizeFitting(encoded, area);
    }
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
        // Set before the outcome is known, so corrupt data is tried once and later calls return
        // the same null image.
        shared.decoded = true;
        ++s_decodeCount;
        shared.image = shared.iconArea.isValid()
            ? PictureDecoder::decodeIconFitting(shared.encoded, shared.iconArea, &shared.error)
            : PictureDecoder::decode(shared.encoded, &shared.error);
        // The decoded size replaces the one given to the constructor; a failure leaves that one in
        // place.
        if (!shared.image.isNull())
            shared.naturalSize = shared.image.size();
        if (shared.encodedPages)
            shared.encodedPages->pictureDecoded();
    }
    return shared.image;
}

const QImage &Picture::imageToFill(QSize deviceArea) const
{
    if (!m_shared || deviceArea.isEmpty() || !isPhotograph(m_shared->kind, m_shared->naturalSize))
        return image();
    Shared &shared = *m_shared;
    const QSize natural = shared.naturalSize;
    // Twice the area each way guarantees that at least the 1/2 scale still covers it. A 4000 x
    // 3000 photograph for 1000 x 800 comes as 2000 x 1500, since 1/4 would give a height of only
    // 750.
    if (natural.width() < 2 * deviceArea.width() || natural.height() < 2 * deviceArea.height())
        return image();
    // One reduced image is kept, for the latest area. Asking for another area replaces it for all
    // copies, and changes what an earlier returned reference shows.
    if (shared.reducedFor != deviceArea) {
        shared.reducedFor = deviceArea;
        shared.reduced = QImage(); // its memory back before the next is decoded
        const QSize wanted = JpegDecoder::reducedSize(natural, deviceArea);
        for (const QImage &ready : std::as_const(shared.readyReduced)) {
            if (ready.size() == wanted) {
                shared.reduced = ready;
                return shared.reduced;
            }
        }
        ++s_decodeCount;
        QString error;
        shared.reduced = PictureDecoder::decodeReduced(shared.encoded, deviceArea, &error);
        if (shared.reduced.isNull() && !shared.decoded) {
            // Failed here, it fails in full too: say so as a full decode would.
            shared.decoded = true;
            shared.error = error;
        }
        if (shared.encodedPages)
            shared.encodedPages->pictureDecoded();
    }
    return shared.reduced;
}

QImage Picture::readyCopyWhileDecoding() const
{
    if (!m_shared || m_shared->decoded || m_shared->readyReduced.isEmpty())
        return {};
    return m_shared->readyReduced.constFirst();
}

void Picture::decodeInBackground(std::function<void()> done) const
{
    // `done` is not called on this path, so a second request during a decoding gets no notice of
    // its own.
    if (!m_shared || m_shared->decoded || m_shared->decodingInBackground)
        return;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application) {
        image();
        done();
        return;
    }
    m_shared->decodingInBackground = true;
    // The pool's threads are waited for when the application goes, so the
    // result always finds it; a picture whose last copy went meanwhile is
    // not revived.
    const std::weak_ptr<Shared> weak = m_shared;
    const QByteArrayView encoded = m_shared->encoded;
    // Remembers which release the work belongs to: started at 0, it is dropped if
    // releaseFullImage() has made the count 1 by the time the result arrives.
    const int release = m_shared->fullImageRelease;
    QThreadPool::globalInstance()->start([application, weak, encoded, release, done = std::move(done)] {
        QString error;
        QImage decoded = PictureDecoder::decode(encoded, &error);
        QMetaObject::invokeMethod(
            application,
            [weak, release, decoded = std::move(decoded), error, done] {
                const std::shared_ptr<Shared> shared = weak.lock();
                // A stale result leaves decodingInBackground alone, because the flag may by now
                // belong to a newer decoding. `done` does not run either.
                if (!shared || shared->fullImageRelease != release)
                    return;
                shared->decodingInBackground = false;
                if (!shared->decoded) { // else a caller could not wait and decoded it itself
                    shared->decoded = true;
                    ++s_decodeCount;
                    shared->image = decoded;
                    shared->error = error;
                    if (!decoded.isNull())
                        shared->naturalSize = decoded.size();
                    if (shared->encodedPages)
                        shared->encodedPages->pictureDecoded();
                }
                // Runs after a failed decode as well, and when image() got there first; the
                // callback has to allow for a null image.
                done();
            },
            Qt::QueuedConnection);
    });
}

void Picture::releaseFullImage() const
{
    if (!m_shared || !isPhotograph(m_shared->kind, m_shared->naturalSize))
        return;
    Shared &shared = *m_shared;
    if (shared.decoded && shared.image.isNull())
        return; // failed: said once, not decoded and said again
    ++shared.fullImageRelease;
    // Cleared so that a new background decoding can start at once, even while the dropped one is
    // still running.
    shared.decodingInBackground = false;
    shared.decoded = false;
    // Only the full image goes; the reduced one and the ready copies stay. The pixels are freed
    // once no QImage elsewhere still shares them.
    shared.image = QImage();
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
