// SPDX-License-Identifier: MIT
#include "catalogue/Catalogue.h"
#include "toolkit/pictures/Picture.h"
#include "toolkit/pictures/PictureMemory.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <numeric>

#include <unistd.h>

namespace {

// How many of the pages under `bytes` are mapped into this process now.
int residentPages(QByteArrayView bytes)
{
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    if (!pagemap.open(QIODevice::ReadOnly))
        return -1;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    int resident = 0;
    for (std::uintptr_t at = start / page * page; at < start + std::uintptr_t(bytes.size()); at += page) {
        quint64 entry = 0;
        if (!pagemap.seek(qint64(at / page * sizeof entry))
            || pagemap.read(reinterpret_cast<char *>(&entry), sizeof entry) != sizeof entry)
            return -1;
        resident += int(entry >> 63); // bit 63: the page is present
    }
    return resident;
}

int sumOf(QByteArrayView bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), 0);
}

} // namespace

// Large decoded pictures live in mappings of their own: these tests pin what
// the decoder relies on (a writable image it can fill in place) and the reuse
// that keeps a switch between pictures free of fresh memory. The built-in
// pictures' encoded bytes are handed back to the system after decoding, and
// still read the same afterwards.
class tst_PictureMemory : public QObject
{
    Q_OBJECT

private slots:
    void shouldGiveAWritableImageOfTheAskedSize_data();
    void shouldGiveAWritableImageOfTheAskedSize();
    void shouldReuseTheLastLargeBufferForTheNextLargePicture();
    void shouldRefuseAnEmptySize();
    void shouldHaveTheLargestPicturesMemoryReadyAfterTheFirstLargePicture();
    void releasingHandsBackEveryPictureByte();
    void decodingHandsTheBlockBackOnceBackInTheEventLoop();
};

void tst_PictureMemory::shouldGiveAWritableImageOfTheAskedSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small, from the heap") << QSize(269, 83);
    QTest::newRow("own mapping, below a huge page") << QSize(572, 397);
    QTest::newRow("huge pages and a tail") << QSize(1324, 933);
}

void tst_PictureMemory::shouldGiveAWritableImageOfTheAskedSize()
{
    QFETCH(QSize, size);
    QImage image = PictureMemory::pixelBuffer(size.width(), size.height(), QImage::Format_RGB32);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.bytesPerLine(), size.width() * 4);

    const uchar *before = image.constBits();
    image.fill(qRgb(10, 20, 30));
    image.setPixel(size.width() - 1, size.height() - 1, qRgb(1, 2, 3));
    QCOMPARE(image.constBits(), before); // filled in place, never copied
    QCOMPARE(image.pixel(0, 0), qRgb(10, 20, 30));
    QCOMPARE(image.pixel(size.width() - 1, size.height() - 1), qRgb(1, 2, 3));

    const QImage copy = image;
    QCOMPARE(copy.constBits(), before);
}

void tst_PictureMemory::shouldReuseTheLastLargeBufferForTheNextLargePicture()
{
    const uchar *first = nullptr;
    {
        const QImage large = PictureMemory::pixelBuffer(1584, 624, QImage::Format_RGB32);
        first = large.constBits();
    }
    // A model switch decodes the small identification picture first: it
    // comes from the heap and leaves the spare for the test point.
    const QImage small = PictureMemory::pixelBuffer(139, 184, QImage::Format_RGB32);
    QVERIFY(!small.isNull());
    const QImage smaller = PictureMemory::pixelBuffer(871, 642, QImage::Format_RGB32);
    QCOMPARE(smaller.constBits(), first);
    QCOMPARE(smaller.bytesPerLine(), 871 * 4);
}

void tst_PictureMemory::shouldRefuseAnEmptySize()
{
    QVERIFY(PictureMemory::pixelBuffer(0, 10, QImage::Format_RGB32).isNull());
    QVERIFY(PictureMemory::pixelBuffer(10, -1, QImage::Format_RGB32).isNull());
}

// Once the largest picture is known, the first large buffer is made at its
// size and faulted in whole in the background, so a later, larger picture
// finds every page of its memory already there.
void tst_PictureMemory::shouldHaveTheLargestPicturesMemoryReadyAfterTheFirstLargePicture()
{
    // Larger than any buffer above, so no spare of theirs serves it; not a
    // photograph, whose memory would not be made ready.
    const QSize largest(1400, 1000);
    PictureMemory::expectPicturesUpTo(largest);
    const auto cleanup = qScopeGuard([] { PictureMemory::expectPicturesUpTo(QSize()); });

    const uchar *first = nullptr;
    {
        const QImage small = PictureMemory::pixelBuffer(572, 397, QImage::Format_RGB32);
        first = small.constBits();
        const QByteArrayView whole(first, largest.width() * largest.height() * 4);
        const auto page = qsizetype(sysconf(_SC_PAGESIZE));
        QTRY_COMPARE(residentPages(whole), int((whole.size() + page - 1) / page));
    }
    const QImage large = PictureMemory::pixelBuffer(largest.width(), largest.height(), QImage::Format_RGB32);
    QCOMPARE(large.constBits(), first);
}

void tst_PictureMemory::releasingHandsBackEveryPictureByte()
{
    PictureMemory::EncodedPages pages(Catalogue::encodedBlock());
    // Reading the largest picture maps its pages (and more around them) in.
    const QByteArrayView c65 = Catalogue::findByText("C65")->testPoint.bytes;
    const int sum = sumOf(c65);
    QVERIFY(sum != 0);
    QVERIFY(residentPages(c65) > 0);

    pages.release();
    QCOMPARE(residentPages(c65), 0);
    // Constants on either side of the pictures' block bring a block of the
    // kernel's read-around (64 KB, 16 pages) back in as soon as anything
    // reads them, and so can the table that says where the block is; where
    // they fall depends on the build (one more page was seen, right after a
    // fresh sanitizer build). A block not handed back keeps hundreds.
    const int resident = residentPages(Catalogue::encodedBlock());
    QVERIFY2(resident <= 3 * 16, QByteArray::number(resident).constData());
    // The bytes are still there, read in again from the page cache.
    QCOMPARE(sumOf(c65), sum);
}

void tst_PictureMemory::decodingHandsTheBlockBackOnceBackInTheEventLoop()
{
    PictureMemory::EncodedPages pages(Catalogue::encodedBlock());
    const PictureAsset &asset = Catalogue::findByText("SL65")->testPoint;
    const Picture picture(asset.bytes, asset.naturalSize, &pages);
    const Picture copy = picture;
    QVERIFY(!picture.image().isNull());
    QVERIFY(!copy.image().isNull());
    // Still in the middle of a paint: the bytes just read stay in.
    QVERIFY(residentPages(asset.bytes) > 0);
    QTRY_COMPARE(residentPages(asset.bytes), 0);
}

QTEST_GUILESS_MAIN(tst_PictureMemory)
#include "tst_picturememory.moc"
