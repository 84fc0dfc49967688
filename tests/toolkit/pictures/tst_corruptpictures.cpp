// SPDX-License-Identifier: MIT
// Damaged picture data the fuzzer found troublesome: each gives an error
// result, quickly and without asking for absurd amounts of memory.
#include "catalogue/Catalogue.h"
#include "toolkit/pictures/PictureDecoder.h"

#include <QTest>

namespace {

// A built-in JPEG whose frame header claims another size; the scan data
// stays that of the real picture.
QByteArray jpegClaiming(int width, int height)
{
    const PictureAsset &banner = Catalogue::decoration(Catalogue::Decoration::Banner);
    QByteArray bytes = banner.bytes.toByteArray();
    const qsizetype frame = bytes.indexOf(QByteArrayView("\xFF\xC0", 2));
    if (frame < 0)
        return {};
    // Marker, length (2), precision (1), then height and width, big-endian.
    const qsizetype at = frame + 5;
    bytes[at] = char(height >> 8);
    bytes[at + 1] = char(height & 0xFF);
    bytes[at + 2] = char(width >> 8);
    bytes[at + 3] = char(width & 0xFF);
    return bytes;
}

} // namespace

class TestCorruptPictures : public QObject
{
    Q_OBJECT

private slots:
    void hugeClaimedJpegIsRefusedBeforeAllocating_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("largest header") << 65500 << 65500;
        QTest::newRow("wide") << 65000 << 1100;
        QTest::newRow("just over 256 MiB") << 8192 << 8193;
    }

    void hugeClaimedJpegIsRefusedBeforeAllocating()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray bytes = jpegClaiming(width, height);
        QVERIFY(!bytes.isEmpty());
        QString error;
        const QImage image = PictureDecoder::decode(bytes, &error);
        QVERIFY(image.isNull());
        QCOMPARE(error, QStringLiteral("picture too large"));
    }

    void modestClaimedJpegStillDecodesOrFailsOnItsData()
    {
        // A wrong but plausible size is the scan data's problem, not the limit's.
        QString error;
        const QImage image = PictureDecoder::decode(jpegClaiming(300, 200), &error);
        QVERIFY(image.isNull() != error.isEmpty());
        QVERIFY(error != QStringLiteral("picture too large"));
    }
};

QTEST_GUILESS_MAIN(TestCorruptPictures)
#include "tst_corruptpictures.moc"
