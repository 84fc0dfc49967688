// SPDX-License-Identifier: MIT
#include "toolkit/base/HandlerGuard.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/pictures/PictureDecoder.h"

#include "EncodedImage.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Checks what a TImage puts on screen by grabbing it and reading single pixels, and also what it
// reports and signals. The picture tests share one path: a drawn QImage is encoded to bytes, the
// bytes go into a Picture, the Picture goes to the TImage inside a Stage, and a grab makes it
// paint. Bitmap tests compare exact colours, while jpeg tests use thresholds because that format
// is lossy. The encoded bytes are static because they must outlive the pictures made from them.
QByteArray encode(const QImage &image, const char *format) { return encodedImage(image, format); }

// Each column (or row) gets a colour that names its index, so a grab tells
// which source pixel every screen pixel came from.
QImage indexStripes(int w, int h)
{
    // Red is 10 * x and green 10 * y, so source pixel (9, 6) reads (90, 60, 77). An index above 25
    // would overflow its eight bits.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(10 * x, 10 * y, 77));
    return image;
}

// A parent with a colour no fixture uses, to see what a picture leaves unpainted.
struct Stage
{
    QWidget parent;
    TImage *area;
    explicit Stage(QSize areaSize)
    {
        parent.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(1, 2, 3));
        parent.setPalette(palette);
        parent.resize(areaSize + QSize(10, 10));
        area = new TImage(&parent);
        area->setGeometry(QRect(QPoint(0, 0), areaSize));
    }
    // Renders the area alone. Tests that look for the parent's colour grab parent instead; the
    // area sits at (0, 0), so both grabs use the same coordinates.
    QImage grab() { return area->grab().toImage(); }
};

} // namespace

class TestTImage : public QObject
{
    Q_OBJECT

private slots:
    void stretchTakesTheNearestSourcePixel_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<int>>("expected");
        // Pixel i takes the source pixel under its centre, (i + 0.5) * 4 / 10, and an exact
        // boundary goes to the lower index: i = 2 lands on 1.0 and takes 0, i = 3 lands on 1.4 and
        // takes 1.
        QTest::newRow("4 to 10, repeating") << 4 << 10 << QList<int>{0, 0, 0, 1, 1, 2, 2, 2, 3, 3};
        // Centres fall at 0.8, 2.4, 4.0, 5.6 and 7.2; the tie at 4.0 goes down to 3, and sources
        // 1, 4 and 6 are dropped.
        QTest::newRow("8 to 5, dropping") << 8 << 5 << QList<int>{0, 2, 3, 5, 7};
        QTest::newRow("3 to 3, unchanged") << 3 << 3 << QList<int>{0, 1, 2};
    }

    void stretchTakesTheNearestSourcePixel()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QList<int>, expected);
        // Same mapping on both axes: a square source stretched to a square area.
        static QList<QByteArray> keep; // picture bytes must outlive the pictures
        // The function runs once per data row, so the list grows and keeps the bytes of earlier
        // rows too.
        keep.append(encode(indexStripes(source, source), "bmp"));
        Stage stage(QSize(target, target));
        stage.area->setStretch(true);
        stage.area->setPicture(Picture(keep.last(), QSize(source, source)));
        const QImage shot = stage.grab();
        // Red depends on the column alone and green on the row alone, so the top row and the left
        // column cover both axes.
        for (int i = 0; i < target; ++i) {
            QCOMPARE(qRed(shot.pixel(i, 0)), 10 * expected[i]);
            QCOMPARE(qGreen(shot.pixel(0, i)), 10 * expected[i]);
        }
    }

    void unscaledDrawsFromTopLeftAndClips()
    {
        static const QByteArray bmp = encode(indexStripes(12, 9), "bmp");
        Stage stage(QSize(10, 7));
        stage.area->setPicture(Picture(bmp, QSize(12, 9)));
        const QImage shot = stage.grab();
        QCOMPARE(shot.size(), QSize(10, 7));
        QCOMPARE(shot.pixel(0, 0), qRgb(0, 0, 77));
        QCOMPARE(shot.pixel(9, 6), qRgb(90, 60, 77)); // columns 10-11 and rows 7-8 are cut
    }

    void transparentBitmapLeavesItsKeyColourUnpainted()
    {
        // White background (the bottom-left pixel) with a white pixel inside a
        // dark shape: both are left to the parent; everything else is painted.
        QImage image(6, 5, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 1; y < 4; ++y)
            for (int x = 1; x < 5; ++x)
                image.setPixel(x, y, qRgb(40, 40, 90));
        image.setPixel(3, 2, qRgb(255, 255, 255));
        image.setPixel(2, 2, qRgb(254, 255, 255)); // nearly white is not the key
        static const QByteArray bmp = encode(image, "bmp");

        // Two pixels larger than the picture each way, so (7, 6) lies in the area but outside the
        // picture.
        Stage stage(QSize(8, 7));
        stage.area->setTransparent(true);
        stage.area->setPicture(Picture(bmp, image.size()));
        // Unpainted pixels show the parent's colour when the parent is grabbed with the area on
        // it.
        const QImage shot = stage.parent.grab().toImage();
        const QRgb behind = qRgb(1, 2, 3);
        QCOMPARE(shot.pixel(0, 0), behind);
        QCOMPARE(shot.pixel(0, 4), behind);
        // This white pixel is enclosed by the dark shape, so the key must work by colour and not
        // by connection to the border.
        QCOMPARE(shot.pixel(3, 2), behind);
        QCOMPARE(shot.pixel(1, 1), qRgb(40, 40, 90));
        QCOMPARE(shot.pixel(2, 2), qRgb(254, 255, 255));
        QCOMPARE(shot.pixel(7, 6), behind); // outside the picture
    }

    void transparentJpegDrawsOpaque()
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        static const QByteArray jpeg = encode(image, "jpeg");
        Stage stage(QSize(16, 16));
        stage.area->setTransparent(true);
        stage.area->setPicture(Picture(jpeg, image.size()));
        const QImage shot = stage.parent.grab().toImage();
        QVERIFY(qRed(shot.pixel(8, 8)) > 240);
        // The bottom-left pixel, where a bitmap's key colour comes from. Had white been treated as
        // a key here, the parent's red of 1 would show.
        QVERIFY(qRed(shot.pixel(0, 15)) > 240);
    }

    void assigningCopiesAndSharesTheDecodedImage()
    {
        static const QByteArray bmp = encode(indexStripes(5, 5), "bmp");
        Stage first(QSize(5, 5));
        Stage second(QSize(5, 5));
        first.area->setPicture(Picture(bmp, QSize(5, 5)));
        // Paints once before the count is read, so that a decode made for the second area would
        // stand out.
        first.grab();
        const int decodes = Picture::decodeCount();
        second.area->setPicture(first.area->picture());
        second.grab();
        QCOMPARE(Picture::decodeCount(), decodes);

        // Emptying the first area must leave the second with its own hold on the decoded pixels.
        first.area->setPicture(Picture());
        QCOMPARE(second.grab().pixel(4, 4), qRgb(40, 40, 77)); // unaffected
    }

    void autoSizeFollowsThePicture()
    {
        static const QByteArray bmp = encode(indexStripes(7, 3), "bmp");
        Stage stage(QSize(2, 2));
        stage.area->setPicture(Picture(bmp, QSize(7, 3)));
        QCOMPARE(stage.area->size(), QSize(2, 2));
        stage.area->setAutoSize(true);
        QCOMPARE(stage.area->size(), QSize(7, 3));
    }

    void undecodablePictureIsReportedOnceAfterItsPaint()
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        static const QByteArray cut = encode(image, "jpeg").chopped(40); // an interrupted copy
        QStringList reports;
        // The lambda writes to the local list by reference, so it must not stay installed after
        // that list is gone.
        HandlerGuard::setReporter([&](const QString &message) { reports << message; });
        Stage stage(QSize(16, 16));
        stage.area->setStretch(true);
        stage.area->setPicture(Picture(cut, image.size()));
        stage.grab();
        QVERIFY(reports.isEmpty()); // never from inside the paint
        // A report put off during the paint gets its chance to arrive when the event loop runs.
        QCoreApplication::processEvents();
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].startsWith(QStringLiteral("This picture cannot be shown: ")), qPrintable(reports[0]));
        stage.grab();
        QCoreApplication::processEvents();
        QCOMPARE(reports.size(), 1);
        // Each time the picture is given again, as choosing its model again does.
        stage.area->setPicture(Picture(cut, image.size()));
        stage.grab();
        QCoreApplication::processEvents();
        QCOMPARE(reports.size(), 2);
        HandlerGuard::setReporter({});
    }

    void photographShowsFromItsReducedCopyUntilDecoded()
    {
        // Left half red, right half blue: the enlarged copy keeps the halves.
        QImage photograph(1600, 1000, QImage::Format_RGB32);
        photograph.fill(qRgb(200, 30, 30));
        for (int y = 0; y < photograph.height(); ++y)
            for (int x = 800; x < photograph.width(); ++x)
                photograph.setPixel(x, y, qRgb(30, 30, 200));
        static const QByteArray jpeg = encode(photograph, "jpeg");
        const QImage copy = PictureDecoder::decodeReduced(jpeg, QSize(400, 250));
        QCOMPARE(copy.size(), QSize(400, 250));

        Stage stage(QSize(1600, 1000));
        stage.area->setPicture(Picture(jpeg, photograph.size(), nullptr, {copy}));
        const QImage early = stage.grab();
        // The red half has a red of 200 and the blue half one of 30, so 150 tells them apart in
        // spite of jpeg loss and scaling.
        QVERIFY(qRed(early.pixel(100, 500)) > 150);
        QVERIFY(qBlue(early.pixel(1500, 500)) > 150);
        // The first paint must not wait for the full decode.
        QVERIFY(!stage.area->picture().isDecoded());
        // Runs the event loop until the decode finishes or the wait times out.
        QTRY_VERIFY(stage.area->picture().isDecoded());
        QCOMPARE(stage.area->picture().image().size(), QSize(1600, 1000));
        QVERIFY(qRed(stage.grab().pixel(799, 500)) > 150);
    }

    void clickNeedsPressAndReleaseInside()
    {
        Stage stage(QSize(20, 20));
        QSignalSpy clicks(stage.area, &TImage::clicked);
        QTest::mouseClick(stage.area, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.count(), 1);
        QTest::mousePress(stage.area, Qt::LeftButton, {}, QPoint(5, 5));
        // x = 25 is beyond the 20 pixel wide area, so this release ends the press outside it.
        QTest::mouseRelease(stage.area, Qt::LeftButton, {}, QPoint(25, 5));
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(stage.area, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(TestTImage)
#include "tst_timage.moc"
