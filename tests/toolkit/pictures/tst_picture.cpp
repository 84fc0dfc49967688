// SPDX-License-Identifier: MIT
#include "catalogue/Catalogue.h"
#include "toolkit/pictures/JpegDecoder.h"
#include "toolkit/pictures/Picture.h"
#include "toolkit/pictures/PictureDecoder.h"

#include "EncodedImage.h"

#include <QTest>

namespace {

// A small colour picture with a distinct colour per quadrant, so a decode that
// swaps channels or rows shows.
QImage quadrants(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Halves are cut by integer division, so 10 x 6 splits at x = 5 and y = 3. Red above green on
    // the left and blue above yellow on the right: swapped red and blue channels trade the top two
    // colours, and flipped rows put green or yellow on top.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? (y < h / 2 ? qRgb(220, 20, 20) : qRgb(20, 200, 20))
                                          : (y < h / 2 ? qRgb(20, 20, 220) : qRgb(240, 240, 0)));
    return image;
}

QByteArray encode(const QImage &image, const char *format) { return encodedImage(image, format); }

// Compares channel by channel, as JPEG does not keep exact values: 220 matches 208 to 232 at the
// default tolerance. Alpha is not compared.
bool closeTo(QRgb a, QRgb b, int tolerance = 12)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

// QtTest runs the private slots as tests, and a slot with a _data partner once per row of it. The
// pair is matched by name, so rename both together.
class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void jpegDecodesToScreenFormatWithRightColours()
    {
        const QByteArray jpeg = encode(quadrants(32, 16), "jpeg");
        QString error;
        const QImage image = JpegDecoder::decode(jpeg, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(32, 16));
        // The four points lie two pixels in from the corners, well away from the colour borders at
        // x = 16 and y = 8, where JPEG blends neighbours.
        QVERIFY(closeTo(image.pixel(2, 2), qRgb(220, 20, 20)));
        QVERIFY(closeTo(image.pixel(29, 2), qRgb(20, 20, 220)));
        QVERIFY(closeTo(image.pixel(2, 13), qRgb(20, 200, 20)));
        QVERIFY(closeTo(image.pixel(29, 13), qRgb(240, 240, 0)));
    }

    void badJpegGivesAnErrorAndTheProcessLivesOn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = encode(quadrants(64, 64), "jpeg");
        QByteArray garbled = good;
        // XOR with a nonzero value changes every byte it touches. The loop stops short of the last
        // two bytes, so the end marker survives and the file does not look merely cut off.
        for (qsizetype i = good.size() / 3; i < good.size() - 2; i += 7)
            garbled[i] = char(garbled[i] ^ 0x5A);
        QByteArray noScan = good.left(good.indexOf("\xFF\xDA"));

        QTest::newRow("truncated in the scan") << good.left(good.size() / 2);
        QTest::newRow("cut before the scan") << noScan;
        QTest::newRow("garbled entropy data") << garbled;
        QTest::newRow("header only") << good.left(4);
        // Starts with a JPEG's start marker and the first byte of another, so the first bytes
        // alone do not give it away.
        QTest::newRow("not a jpeg") << QByteArray("\xFF\xD8\xFF this is text");
        QTest::newRow("empty") << QByteArray();
    }

    void badJpegGivesAnErrorAndTheProcessLivesOn()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        // Getting past this call is part of the test: a decoder that ended the process on a fatal
        // error would take the test program with it.
        const QImage image = JpegDecoder::decode(bytes, &error);
        // Half a file must give a null image too, not a picture with its lower rows missing.
        QVERIFY(image.isNull());
        QVERIFY(!error.isEmpty());
    }

    void formatIsToldBySignature_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The enum travels as an int. QFETCH needs the column's exact type, so the rows and the
        // comparison both cast.
        QTest::addColumn<int>("format");
        QTest::newRow("jpeg") << encode(quadrants(8, 8), "jpeg") << int(PictureDecoder::Format::Jpeg);
        QTest::newRow("bmp") << encode(quadrants(8, 8), "bmp") << int(PictureDecoder::Format::Bmp);
        QTest::newRow("ico") << encode(quadrants(16, 16), "ico") << int(PictureDecoder::Format::Ico);
        QTest::newRow("png") << encode(quadrants(8, 8), "png") << int(PictureDecoder::Format::Png);
        QTest::newRow("empty") << QByteArray() << int(PictureDecoder::Format::Unknown);
    }

    void formatIsToldBySignature()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, format);
        QCOMPARE(int(PictureDecoder::sniff(bytes)), format);
    }

    void bitmapDecodesToTheScreenFormat()
    {
        const QImage source = quadrants(10, 6);
        const QByteArray bmp = encode(source, "bmp");
        const QImage image = PictureDecoder::decode(bmp);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // BMP loses nothing here, so the pixels must match exactly, without a tolerance.
        QCOMPARE(image, source);
    }

    void pictureDecodesOnceOnFirstUseAndCopiesShareIt()
    {
        static const QByteArray jpeg = encode(quadrants(40, 20), "jpeg");
        // The counter is shared by all pictures and earlier tests may have raised it, so only
        // differences from this value mean anything.
        const int before = Picture::decodeCount();

        Picture original(jpeg, QSize(40, 20));
        Picture early = original; // copied before the first draw
        QVERIFY(!original.isDecoded());
        QCOMPARE(Picture::decodeCount(), before);

        const QImage &first = original.image();
        QCOMPARE(Picture::decodeCount(), before + 1);
        Picture late = original;
        QVERIFY(early.isDecoded());
        // constBits never detaches, so equal addresses prove shared pixels rather than equal
        // copies.
        QCOMPARE(early.image().constBits(), first.constBits());
        QCOMPARE(late.image().constBits(), first.constBits());
        QCOMPARE(Picture::decodeCount(), before + 1);
    }

    void lastCopyGoneFreesTheDecodedImage()
    {
        static const QByteArray jpeg = encode(quadrants(40, 20), "jpeg");
        // Declared outside the block to outlive the picture. isDetached is true when an image is
        // the sole holder of its pixels, which makes it a probe for the picture's own reference.
        QImage kept;
        {
            Picture picture(jpeg, QSize(40, 20));
            kept = picture.image(); // shares the pixels while the picture lives
            QVERIFY(!kept.isDetached());
        }
        // The picture's reference went with it: only ours is left.
        QVERIFY(kept.isDetached());
    }

    void corruptPictureDrawsNothingAndSaysWhy()
    {
        // The start marker and an APP0 marker, then text where the segment's length and content
        // belong.
        static const QByteArray broken("\xFF\xD8\xFF\xE0garbage", 11);
        Picture picture(broken, QSize(10, 10));
        QVERIFY(picture.image().isNull());
        QVERIFY(!picture.errorString().isEmpty());
        QVERIFY(picture.image().isNull()); // and it is not tried again
    }

    void iconGivesTheImageThatFitsTheArea()
    {
        // Qt writes a single-image icon; the picker must still find it, and
        // an area too small for it gets the smallest image anyway.
        const QByteArray ico = encode(quadrants(32, 32), "ico");
        QCOMPARE(PictureDecoder::decodeIconFitting(ico, QSize(48, 48)).size(), QSize(32, 32));
        QCOMPARE(PictureDecoder::decodeIconFitting(ico, QSize(16, 16)).size(), QSize(32, 32));
        // The length is given because the bytes begin with a zero, where a plain string would end.
        // An icon header takes six bytes, so these four stop before the image count.
        QVERIFY(PictureDecoder::decodeIconFitting(QByteArray("\0\0\1\0", 4), QSize(16, 16)).isNull());
        // The size lookup must choose the same image as the decode above, including the fallback
        // to the smallest.
        QCOMPARE(PictureDecoder::iconSizeFitting(ico, QSize(16, 16)), QSize(32, 32));
        QVERIFY(!PictureDecoder::iconSizeFitting(QByteArray("\0\0\1\0", 4), QSize(16, 16)).isValid());
    }

    void iconPictureKnowsItsSizeAndDecodesItsBestFitWhenDrawn_data()
    {
        QTest::addColumn<Catalogue::Decoration>("role");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("size");
        using enum Catalogue::Decoration;
        QTest::newRow("largest that fits") << FirstMessenger << QSize(30, 28) << QSize(24, 24);
        QTest::newRow("exact fit") << SecondMessenger << QSize(32, 32) << QSize(32, 32);
        // Both sides count: the 32 x 32 image of the row above would fit the height of 40 but not
        // the width of 20.
        QTest::newRow("narrow area") << SecondMessenger << QSize(20, 40) << QSize(16, 16);
        QTest::newRow("none fits: smallest") << FirstMessenger << QSize(8, 8) << QSize(16, 16);
        QTest::newRow("roomy area: largest") << FirstMessenger << QSize(256, 256) << QSize(48, 48);
    }

    void iconPictureKnowsItsSizeAndDecodesItsBestFitWhenDrawn()
    {
        QFETCH(Catalogue::Decoration, role);
        QFETCH(QSize, area);
        QFETCH(QSize, size);
        const QByteArrayView ico = Catalogue::decoration(role).bytes;
        // Taken before the picture is made, so the check below also covers a decode during
        // construction.
        const int before = Picture::decodeCount();
        const Picture picture = Picture::iconFitting(ico, area);
        QCOMPARE(picture.kind(), Picture::Kind::Icon);
        QCOMPARE(picture.size(), size);
        QVERIFY(!picture.isDecoded());
        QCOMPARE(Picture::decodeCount(), before);

        // Decoding directly does not move Picture's counter, which is why the final count is only
        // one higher after two decodes.
        const QImage expected = PictureDecoder::decodeIconFitting(ico, area);
        QCOMPARE(expected.size(), size);
        QCOMPARE(picture.image(), expected);
        QCOMPARE(picture.size(), size);
        QCOMPARE(Picture::decodeCount(), before + 1);
    }
};

// Runs without a GUI application, which is enough for QImage; a test using QPixmap would need
// another main.
QTEST_GUILESS_MAIN(TestPicture)
#include "tst_picture.moc"
