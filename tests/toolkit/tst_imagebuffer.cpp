// SPDX-License-Identifier: MIT
#include "toolkit/ImageBuffer.h"

#include <QtTest>

// Large decoded pictures live in mappings of their own: these tests pin what
// the decoder relies on (a writable image it can fill in place) and the reuse
// that keeps a switch between pictures free of fresh memory.
class tst_ImageBuffer : public QObject
{
    Q_OBJECT

private slots:
    void shouldGiveAWritableImageOfTheAskedSize_data();
    void shouldGiveAWritableImageOfTheAskedSize();
    void shouldReuseTheLastLargeBufferForTheNextLargePicture();
    void shouldRefuseAnEmptySize();
};

void tst_ImageBuffer::shouldGiveAWritableImageOfTheAskedSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small, from the heap") << QSize(269, 83);
    QTest::newRow("own mapping, below a huge page") << QSize(572, 397);
    QTest::newRow("huge pages and a tail") << QSize(1324, 933);
}

void tst_ImageBuffer::shouldGiveAWritableImageOfTheAskedSize()
{
    QFETCH(QSize, size);
    QImage image = ImageBuffer::create(size.width(), size.height(), QImage::Format_RGB32);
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

void tst_ImageBuffer::shouldReuseTheLastLargeBufferForTheNextLargePicture()
{
    const uchar *first = nullptr;
    {
        const QImage large = ImageBuffer::create(1584, 624, QImage::Format_RGB32);
        first = large.constBits();
    }
    // A model switch decodes the small identification picture first: it
    // comes from the heap and leaves the spare for the test point.
    const QImage small = ImageBuffer::create(139, 184, QImage::Format_RGB32);
    QVERIFY(!small.isNull());
    const QImage smaller = ImageBuffer::create(871, 642, QImage::Format_RGB32);
    QCOMPARE(smaller.constBits(), first);
    QCOMPARE(smaller.bytesPerLine(), 871 * 4);
}

void tst_ImageBuffer::shouldRefuseAnEmptySize()
{
    QVERIFY(ImageBuffer::create(0, 10, QImage::Format_RGB32).isNull());
    QVERIFY(ImageBuffer::create(10, -1, QImage::Format_RGB32).isNull());
}

QTEST_GUILESS_MAIN(tst_ImageBuffer)
#include "tst_imagebuffer.moc"
