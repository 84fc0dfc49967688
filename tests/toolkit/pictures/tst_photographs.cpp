// SPDX-License-Identifier: MIT
// What cameras, phones, print tools and editors save, as small pictures made
// here: each EXIF orientation, CMYK and YCCK, PNG with alpha, and damaged
// files, through the one decoding entry point.
#include "toolkit/pictures/Picture.h"
#include "toolkit/pictures/PictureDecoder.h"
#include "toolkit/pictures/PictureMemory.h"

#include "EncodedImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>
#include <QThreadPool>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// 48 x 32 in 16-pixel blocks of six colours: every turn and mirror of it
// differs, and flat blocks survive JPEG.
QImage blocks()
{
    static const QRgb Colours[] = {qRgb(220, 30, 30), qRgb(30, 190, 30), qRgb(30, 30, 220),
                                   qRgb(240, 230, 20), qRgb(20, 220, 230), qRgb(250, 250, 250)};
    QImage image(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, Colours[y / 16 * 3 + x / 16]);
    return image;
}

QByteArray encode(const QImage &image, const char *format) { return encodedImage(image, format); }

// The JPEG with an APP1 segment holding an EXIF directory whose only entry
// is the orientation, in the byte order given.
QByteArray withOrientation(QByteArray jpeg, int orientation, bool bigEndian)
{
    QByteArray tiff;
    const auto put = [&](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
            tiff += char(value >> shift & 0xFF);
        }
    };
    tiff += bigEndian ? "MM" : "II";
    put(42, 2);
    put(8, 4);       // the first directory, right after the header
    put(1, 2);       // one entry
    put(0x0112, 2);  // orientation
    put(3, 2);       // SHORT
    put(1, 4);       // one value
    put(quint32(orientation), 2);
    put(0, 2);       // the value field's rest
    put(0, 4);       // no next directory
    const QByteArray segment = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    app1 += char((segment.size() + 2) >> 8);
    app1 += char((segment.size() + 2) & 0xFF);
    app1 += segment;
    return jpeg.insert(2, app1);
}

// A JPEG of four-ink pictures, written with libjpeg's compressor: `inks`
// holds C, M, Y, K per pixel as ink amounts (255 is full ink). Adobe's files
// store them inverted, and say so in their APP14 marker.
QByteArray cmykJpeg(const QList<quint8> &inks, int width, int height, J_COLOR_SPACE stored,
                    bool adobe)
{
    struct Errors
    {
        jpeg_error_mgr pub;
        std::jmp_buf jump;
    };
    jpeg_compress_struct cinfo{};
    Errors errors{};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<Errors *>(c->err)->jump, 1); };
    unsigned char *out = nullptr;
    unsigned long size = 0;
    QList<quint8> samples = inks;
    if (adobe) {
        for (quint8 &sample : samples)
            sample = quint8(255 - sample);
    }
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&cinfo);
        return {};
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, stored);
    cinfo.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = samples.data() + qsizetype(cinfo.next_scanline) * width * 4;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

// 32 x 16: full cyan ink on the left, magenta and yellow (red) on the right,
// and a black band of K alone along the bottom.
QByteArray cmykBlocks(J_COLOR_SPACE stored, bool adobe)
{
    constexpr int Width = 32;
    constexpr int Height = 16;
    QList<quint8> inks;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (y >= 8)
                inks << 0 << 0 << 0 << 255;
            else if (x < 16)
                inks << 255 << 0 << 0 << 0;
            else
                inks << 0 << 255 << 255 << 0;
        }
    }
    return cmykJpeg(inks, Width, Height, stored, adobe);
}

bool closeTo(QRgb a, QRgb b, int tolerance = 16)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAlpha(a) == qAlpha(b);
}

// The colour at the middle of each 16-pixel block, which JPEG keeps.
QList<QRgb> blockColours(const QImage &image)
{
    QList<QRgb> colours;
    for (int y = 8; y < image.height(); y += 16)
        for (int x = 8; x < image.width(); x += 16)
            colours << image.pixel(x, y);
    return colours;
}

bool sameBlocks(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    const QList<QRgb> ca = blockColours(a);
    const QList<QRgb> cb = blockColours(b);
    for (qsizetype i = 0; i < ca.size(); ++i) {
        if (!closeTo(ca[i], cb[i]))
            return false;
    }
    return true;
}

// Qt's own JPEG reader, turned upright by Qt: the reference for orientations.
QImage readByQt(const QByteArray &jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The standard CRC of PNG chunks, to forge a header that still checks.
quint32 crc32(QByteArrayView data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// A real PNG whose header claims another size.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = encode(blocks(), "png");
    // Signature (8), length (4), "IHDR", then width and height, big-endian.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(width >> (24 - 8 * i) & 0xFF);
        png[20 + i] = char(height >> (24 - 8 * i) & 0xFF);
    }
    const quint32 crc = crc32(QByteArrayView(png).sliced(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i) & 0xFF);
    return png;
}

} // namespace

class TestPhotographs : public QObject
{
    Q_OBJECT

private slots:
    void everyOrientationComesOutUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("bigEndian");
        for (int orientation = 1; orientation <= 8; ++orientation) {
            QTest::addRow("%d, Intel order", orientation) << orientation << false;
            QTest::addRow("%d, Motorola order", orientation) << orientation << true;
        }
    }

    void everyOrientationComesOutUpright()
    {
        QFETCH(int, orientation);
        QFETCH(bool, bigEndian);
        const QByteArray jpeg = withOrientation(encode(blocks(), "jpeg"), orientation, bigEndian);
        QString error;
        const QImage image = PictureDecoder::decode(jpeg, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), orientation >= 5 ? QSize(32, 48) : QSize(48, 32));
        QVERIFY(sameBlocks(image, readByQt(jpeg)));
    }

    void quarterTurnClockwisePutsTheStoredTopOnTheRight()
    {
        // Orientation 6, as a phone held upright saves: the stored picture's
        // top-left block ends at the top right, its bottom-left at the top left.
        const QImage image = PictureDecoder::decode(withOrientation(encode(blocks(), "jpeg"), 6, false));
        QCOMPARE(image.size(), QSize(32, 48));
        QVERIFY(closeTo(image.pixel(24, 8), blocks().pixel(8, 8)));
        QVERIFY(closeTo(image.pixel(8, 8), blocks().pixel(8, 24)));
        QVERIFY(closeTo(image.pixel(8, 40), blocks().pixel(40, 24)));
    }

    void fourInkJpegsComeOutInTrueColour_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::newRow("CMYK, Adobe's inverted") << cmykBlocks(JCS_CMYK, true);
        QTest::newRow("CMYK, plain") << cmykBlocks(JCS_CMYK, false);
        QTest::newRow("YCCK, Adobe's inverted") << cmykBlocks(JCS_YCCK, true);
    }

    void fourInkJpegsComeOutInTrueColour()
    {
        QFETCH(QByteArray, jpeg);
        QVERIFY(!jpeg.isEmpty());
        QString error;
        const QImage image = PictureDecoder::decode(jpeg, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(32, 16));
        QVERIFY(closeTo(image.pixel(4, 4), qRgb(0, 255, 255)));
        QVERIFY(closeTo(image.pixel(28, 4), qRgb(255, 0, 0)));
        QVERIFY(closeTo(image.pixel(16, 12), qRgb(0, 0, 0)));
    }

    void turnedCmykJpegIsUprightToo()
    {
        const QImage image = PictureDecoder::decode(withOrientation(cmykBlocks(JCS_CMYK, true), 8, true));
        QCOMPARE(image.size(), QSize(16, 32));
        // A quarter turn anticlockwise: the stored right (red) goes to the top.
        QVERIFY(closeTo(image.pixel(4, 4), qRgb(255, 0, 0)));
        QVERIFY(closeTo(image.pixel(4, 28), qRgb(0, 255, 255)));
        QVERIFY(closeTo(image.pixel(12, 28), qRgb(0, 0, 0)));
    }

    void pngKeepsItsTransparency()
    {
        QImage source(20, 10, QImage::Format_ARGB32);
        source.fill(qRgba(200, 40, 40, 255));
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x)
                source.setPixel(x, y, qRgba(0, 0, 255, 128));
        const QByteArray png = encode(source, "png");
        QCOMPARE(PictureDecoder::sniff(png), PictureDecoder::Format::Png);
        QString error;
        const QImage image = PictureDecoder::decode(png, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.size(), QSize(20, 10));
        QCOMPARE(image.pixel(2, 2), qRgba(200, 40, 40, 255));
        QCOMPARE(qAlpha(image.pixel(15, 5)), 128);
        QCOMPARE(Picture(png, QSize(20, 10)).kind(), Picture::Kind::Png);
    }

    void opaquePngIsOpaque()
    {
        const QImage image = PictureDecoder::decode(encode(blocks(), "png"));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image, blocks());
    }

    void damagedFilesAreErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = encode(blocks(), "jpeg");
        const QByteArray png = encode(blocks(), "png");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("JPEG cut short") << jpeg.first(jpeg.size() * 2 / 3);
        QTest::newRow("JPEG without its end") << jpeg.chopped(2);
        QTest::newRow("JPEG, header alone") << jpeg.first(jpeg.indexOf(QByteArrayView("\xFF\xDA", 2)));
        QTest::newRow("CMYK JPEG cut short") << cmykBlocks(JCS_CMYK, true).chopped(40);
        QTest::newRow("PNG cut short") << png.first(png.size() / 2);
        QTest::newRow("PNG claiming 60000 x 60000") << pngClaiming(60000, 60000);
        QTest::newRow("PNG claiming just over the limit") << pngClaiming(8192, 8193);
        QTest::newRow("not a picture") << QByteArray("GIF89a....");
    }

    void damagedFilesAreErrors()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        const QImage image = PictureDecoder::decode(bytes, &error);
        QVERIFY(image.isNull());
        QVERIFY(!error.isEmpty());
    }

    void unreadableExifLeavesThePictureAsStored()
    {
        // The directory's offset points past the segment: no orientation, not damage.
        QByteArray jpeg = withOrientation(encode(blocks(), "jpeg"), 6, false);
        const qsizetype offset = jpeg.indexOf(QByteArrayView("II*\0", 4)) + 4;
        jpeg[offset] = char(0xF0);
        jpeg[offset + 1] = char(0xFF);
        QString error;
        const QImage image = PictureDecoder::decode(jpeg, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(48, 32));
    }

    void reducedDecodeIsNoSmallerThanAskedAndUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("atLeast");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("an eighth") << 1 << QSize(6, 4) << QSize(6, 4);
        QTest::newRow("a quarter") << 1 << QSize(7, 4) << QSize(12, 8);
        QTest::newRow("a half") << 1 << QSize(20, 9) << QSize(24, 16);
        QTest::newRow("full") << 1 << QSize(30, 20) << QSize(48, 32);
        QTest::newRow("turned, a quarter") << 6 << QSize(8, 12) << QSize(8, 12);
        QTest::newRow("turned, a half") << 8 << QSize(9, 12) << QSize(16, 24);
    }

    void reducedDecodeIsNoSmallerThanAskedAndUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, atLeast);
        QFETCH(QSize, expected);
        const QByteArray jpeg = withOrientation(encode(blocks(), "jpeg"), orientation, false);
        const QImage reduced = PictureDecoder::decodeReduced(jpeg, atLeast);
        QCOMPARE(reduced.size(), expected);
        const QImage full = PictureDecoder::decode(jpeg).scaled(expected, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation);
        QVERIFY(closeTo(reduced.pixel(1, 1), full.pixel(1, 1)));
        QVERIFY(closeTo(reduced.pixel(expected.width() - 2, expected.height() - 2),
                        full.pixel(expected.width() - 2, expected.height() - 2)));
    }

    void photographFillsAnAreaWithoutAFullDecode()
    {
        // 1600 x 1000, more pixels than a photograph starts at.
        QImage source(1600, 1000, QImage::Format_RGB32);
        source.fill(qRgb(30, 120, 200));
        const QByteArray jpeg = encode(source, "jpeg");
        QVERIFY(qint64(source.width()) * source.height() > PictureMemory::PhotographFromPixels);
        const Picture picture(jpeg, source.size());
        const QImage &filled = picture.imageToFill(QSize(271, 157));
        QCOMPARE(filled.size(), QSize(400, 250));
        QVERIFY(!picture.isDecoded());
        QCOMPARE(picture.size(), QSize(1600, 1000));
        // Twice the area (a device pixel ratio of 2): the reduction halves.
        QCOMPARE(picture.imageToFill(QSize(542, 314)).size(), QSize(800, 500));
        // An area near its size takes the picture itself.
        QCOMPARE(picture.imageToFill(QSize(900, 600)).size(), QSize(1600, 1000));
        QVERIFY(picture.isDecoded());
    }

    void readyReducedCopyIsTakenWithoutDecoding()
    {
        QImage source(1600, 1000, QImage::Format_RGB32);
        source.fill(qRgb(30, 120, 200));
        const QByteArray jpeg = encode(source, "jpeg");
        // What the build makes: the reduced decodes that are no photographs.
        const QImage quarter = PictureDecoder::decodeReduced(jpeg, QSize(400, 250));
        const QImage eighth = PictureDecoder::decodeReduced(jpeg, QSize(200, 125));
        QCOMPARE(quarter.size(), QSize(400, 250));
        QCOMPARE(eighth.size(), QSize(200, 125));
        const Picture picture(jpeg, source.size(), nullptr, {quarter, eighth});
        const int decodes = Picture::decodeCount();
        QCOMPARE(picture.imageToFill(QSize(271, 157)).constBits(), quarter.constBits());
        QCOMPARE(picture.imageToFill(QSize(150, 100)).constBits(), eighth.constBits());
        QCOMPARE(Picture::decodeCount(), decodes);
        // No copy of the size wanted: decoded for the area, as without copies.
        QCOMPARE(picture.imageToFill(QSize(542, 314)).size(), QSize(800, 500));
        QCOMPARE(Picture::decodeCount(), decodes + 1);
        QVERIFY(!picture.isDecoded());
    }

    void smallerPicturesFillFromTheirOwnImage()
    {
        const QByteArray jpeg = encode(blocks(), "jpeg");
        const Picture picture(jpeg, QSize(48, 32));
        QCOMPARE(&picture.imageToFill(QSize(6, 4)), &picture.image());
    }

    void photographLetsGoOfItsFullImageForEveryCopy()
    {
        QImage source(1600, 1000, QImage::Format_RGB32);
        source.fill(qRgb(30, 120, 200));
        const QByteArray jpeg = encode(source, "jpeg");
        const Picture picture(jpeg, source.size());
        const Picture otherCopy = picture;
        const QImage takenWhileShown = picture.image();
        QVERIFY(otherCopy.isDecoded());

        picture.releaseFullImage();
        QVERIFY(!otherCopy.isDecoded());
        QCOMPARE(otherCopy.size(), QSize(1600, 1000));
        // What was taken from it (a copy to the clipboard, a print) stays whole.
        QCOMPARE(takenWhileShown.size(), QSize(1600, 1000));
        QVERIFY(closeTo(takenWhileShown.pixel(800, 500), qRgb(30, 120, 200)));
        // Wanted again, it is decoded again.
        const int decodes = Picture::decodeCount();
        QCOMPARE(otherCopy.image().size(), QSize(1600, 1000));
        QCOMPARE(Picture::decodeCount(), decodes + 1);
    }

    void smallPicturesAndFailedPhotographsKeepWhatTheyHave()
    {
        const QByteArray smallJpeg = encode(blocks(), "jpeg");
        const Picture small(smallJpeg, QSize(48, 32));
        QVERIFY(!small.image().isNull());
        small.releaseFullImage();
        QVERIFY(small.isDecoded());

        // A photograph cut short is not decoded again, and so not reported again.
        QImage source(1600, 1000, QImage::Format_RGB32);
        source.fill(qRgb(200, 30, 30));
        const QByteArray jpeg = encode(source, "jpeg");
        const Picture cut(QByteArrayView(jpeg).first(jpeg.size() / 2), source.size());
        QVERIFY(cut.image().isNull());
        const QString error = cut.errorString();
        QVERIFY(!error.isEmpty());
        cut.releaseFullImage();
        QVERIFY(cut.isDecoded());
        QCOMPARE(cut.errorString(), error);
    }

    void decodingUnderWayWhenReleasedIsDropped()
    {
        QImage source(1600, 1000, QImage::Format_RGB32);
        source.fill(qRgb(30, 200, 30));
        const QByteArray jpeg = encode(source, "jpeg");
        const Picture picture(jpeg, source.size());
        int done = 0;
        picture.decodeInBackground([&done] { ++done; });
        picture.releaseFullImage();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents(); // where its result would arrive
        QCOMPARE(done, 0);
        QVERIFY(!picture.isDecoded());
        // Asked for again, it is decoded again.
        picture.decodeInBackground([&done] { ++done; });
        QTRY_COMPARE(done, 1);
        QCOMPARE(picture.image().size(), QSize(1600, 1000));
    }
};

QTEST_GUILESS_MAIN(TestPhotographs)
#include "tst_photographs.moc"
