// SPDX-License-Identifier: MIT
// The built-in picture files as compiled in: every file the catalogue's table
// names is there, stored uncompressed so it is read in place; the handsets'
// bitmaps keep the white background the main window leaves unpainted; the
// icons hold the images the about window picks from. The pictures' sizes are
// checked against their decoders in tst_catalogue.
#include "catalogue/CatalogueTable.h"
#include "toolkit/pictures/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <QTest>

#include <QtEndian>

namespace {

// Compares the compiled-in files with the catalogue's table and with the lists of expected icon
// images that start here. Each _data slot makes rows from file names, and the test body turns a
// name into resource bytes through the small helpers below. Both icons are checked twice against
// the same lists: once by walking the ICO structure by hand, and once through Qt's ICO reader. The
// order of the strings therefore matters, and so does their exact form, which iconImageText()
// builds and the reader test splits at the space.
const QStringList FirstMessengerImages = {
    QStringLiteral("16x16 24-bit"), QStringLiteral("24x24 24-bit"), QStringLiteral("32x32 24-bit"),
    QStringLiteral("16x16 32-bit"), QStringLiteral("24x24 32-bit"), QStringLiteral("32x32 32-bit"),
    QStringLiteral("48x48 32-bit"),
};
const QStringList SecondMessengerImages = {
    QStringLiteral("16x16 4-bit"),  QStringLiteral("16x16 8-bit"),  QStringLiteral("16x16 32-bit"),
    QStringLiteral("32x32 8-bit"),  QStringLiteral("32x32 32-bit"), QStringLiteral("48x48 8-bit"),
    QStringLiteral("48x48 32-bit"),
};

// Sizes in bytes of the fixed parts of an ICO file. The directory entries follow the header
// directly, so entry 2 starts at 6 + 2 * 16 = 38.
constexpr int BmpInfoHeaderSize = 40;
constexpr int IconDirSize = 6;
constexpr int IconEntrySize = 16;

QString resourcePath(const QString &file)
{
    return QStringLiteral(":/catalogue/") + file;
}

// The compiled-in bytes, without a copy.
QByteArray assetBytes(const QString &file)
{
    // The returned array may outlive this local QResource, because uncompressed resource data
    // stays in the program's own image. For a compressed file data() would give the packed bytes,
    // so the callers rely on what everyAssetIsCompiledInUncompressed() checks.
    const QResource resource(resourcePath(file));
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

// These readers work at unaligned offsets and on any host byte order. The caller must keep the
// offset inside the array, since constData() is read without a bounds check.
quint16 le16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 le32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
qint32 le32s(const QByteArray &b, qsizetype at) { return qFromLittleEndian<qint32>(b.constData() + at); }
// Unsigned, so that a stored value of 128 or more does not turn negative.
uchar byteAt(const QByteArray &b, qsizetype at) { return uchar(b.at(at)); }

QString iconImageText(int width, int height, int bits)
{
    return QStringLiteral("%1x%2 %3-bit").arg(width).arg(height).arg(bits);
}

// Rounds a row's byte count up to the next multiple of 4, as DIB rows are stored: 6 becomes 8,
// while 8 stays 8.
int paddedRow(int bytes)
{
    return (bytes + 3) & ~3;
}

QString decorationFile(CatalogueTable::Decoration role)
{
    // The enumerator's value is the array index, so the enum and DecorationFiles must keep the
    // same order.
    return QLatin1String(CatalogueTable::DecorationFiles[std::size_t(role)]);
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void everyAssetIsCompiledInUncompressed_data();
    void everyAssetIsCompiledInUncompressed();
    void identificationBackgroundIsPureWhite_data();
    void identificationBackgroundIsPureWhite();
    void iconHoldsItsImagesInOrder_data();
    void iconHoldsItsImagesInOrder();
    void qtReadsEveryIconImage_data();
    void qtReadsEveryIconImage();
};

void TestAssets::everyAssetIsCompiledInUncompressed_data()
{
    QTest::addColumn<QString>("file");
    for (const CatalogueTable::Row &row : CatalogueTable::Rows) {
        QTest::newRow(row.testPointFile) << QString::fromLatin1(row.testPointFile);
        QTest::newRow(row.identificationFile) << QString::fromLatin1(row.identificationFile);
    }
    for (const char *file : CatalogueTable::DecorationFiles)
        QTest::newRow(file) << QString::fromLatin1(file);
}

void TestAssets::everyAssetIsCompiledInUncompressed()
{
    QFETCH(QString, file);
    const QResource resource(resourcePath(file));
    QVERIFY2(resource.isValid(), qPrintable(file + QStringLiteral(" is not compiled in")));
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    QVERIFY(resource.size() > 0);
}

// Only the bitmaps: the main window paints their white background
// transparent, which a JPEG's cannot be relied on for.
void TestAssets::identificationBackgroundIsPureWhite_data()
{
    QTest::addColumn<QString>("file");
    for (const CatalogueTable::Row &row : CatalogueTable::Rows) {
        const QString file = QString::fromLatin1(row.identificationFile);
        // The format is decided from the bytes, not from the file's extension; a file of another
        // format simply gets no row.
        if (PictureDecoder::sniff(assetBytes(file)) == PictureDecoder::Format::Bmp)
            QTest::newRow(row.identificationFile) << file;
    }
}

void TestAssets::identificationBackgroundIsPureWhite()
{
    QFETCH(QString, file);
    const QImage image = PictureDecoder::decode(assetBytes(file));
    QVERIFY(!image.isNull());
    // Samples one pixel, the bottom-left one. qRgb() sets alpha to 255, so the pixel must be
    // opaque as well as white.
    QCOMPARE(image.pixel(0, image.height() - 1), qRgb(255, 255, 255));
}

void TestAssets::iconHoldsItsImagesInOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("images");
    using enum CatalogueTable::Decoration;
    QTest::newRow("first messenger") << decorationFile(FirstMessenger) << FirstMessengerImages;
    QTest::newRow("second messenger") << decorationFile(SecondMessenger) << SecondMessengerImages;
}

void TestAssets::iconHoldsItsImagesInOrder()
{
    QFETCH(QString, file);
    QFETCH(QStringList, images);
    const QByteArray b = assetBytes(file);
    // The header holds three 16-bit words: a reserved zero, the type, which is 1 for an icon, and
    // the number of images.
    QCOMPARE(le16(b, 0), quint16(0));
    QCOMPARE(le16(b, 2), quint16(1));
    const int count = le16(b, 4);
    QStringList fromDirectory;
    QStringList fromBitmaps;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = IconDirSize + qsizetype(i) * IconEntrySize;
        // The directory keeps each side in a single byte, where 0 stands for 256.
        const int width = byteAt(b, entry) ? byteAt(b, entry) : 256;
        const int height = byteAt(b, entry + 1) ? byteAt(b, entry + 1) : 256;
        const int bits = le16(b, entry + 6);
        const quint32 size = le32(b, entry + 8);
        const quint32 offset = le32(b, entry + 12);
        // Both values are widened before the addition, so that on a 64-bit build a large offset
        // and size cannot wrap round and pass the check.
        QVERIFY(qsizetype(offset) + qsizetype(size) <= b.size());
        fromDirectory << iconImageText(width, height, bits);

        // The image itself: a DIB whose height counts the XOR bitmap and the AND mask.
        QCOMPARE(le32(b, offset), quint32(BmpInfoHeaderSize));
        const int dibBits = le16(b, offset + 14);
        // Zero means uncompressed pixels; the size computed below holds only for those.
        QCOMPARE(le32(b, offset + 16), quint32(0));
        // A 16x16 image has a stored height of 32, hence the halving.
        fromBitmaps << iconImageText(le32s(b, offset + 4), le32s(b, offset + 8) / 2, dibBits);
        // A palette has 2^bits colours of 4 bytes each: 4 << 4 = 64 bytes at 4 bits, 1024 at 8
        // bits, and none at 24 or 32 bits.
        const int palette = dibBits <= 8 ? 4 << dibBits : 0;
        // Header, palette, colour rows, then one-bit mask rows. For 16x16 at 4 bits that is 40 +
        // 64 + 8 * 16 + 4 * 16 = 296 bytes; the 2-byte mask row is padded to 4.
        const int expected = BmpInfoHeaderSize + palette + paddedRow((width * dibBits + 7) / 8) * height
                           + paddedRow((width + 7) / 8) * height;
        QCOMPARE(size, quint32(expected));
    }
    // Comparing whole lists checks the number and order of the images too, and shows that the
    // directory and the bitmaps' own headers agree.
    QCOMPARE(fromDirectory, images);
    QCOMPARE(fromBitmaps, images);
}

void TestAssets::qtReadsEveryIconImage_data()
{
    // Shares the rows, so a change to the expected lists reaches both icon tests.
    iconHoldsItsImagesInOrder_data();
}

void TestAssets::qtReadsEveryIconImage()
{
    QFETCH(QString, file);
    QFETCH(QStringList, images);
    // The buffer works on this array by pointer, so the array must be declared before the buffer
    // and the reader and outlive them.
    QByteArray bytes = assetBytes(file);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QImageReader reader(&buffer, "ico");
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.imageCount(), int(images.size()));
    for (int i = 0; i < images.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("image %1: %2").arg(i).arg(reader.errorString())));
        const QStringList parts = images.at(i).split(QLatin1Char(' '));
        // Only the size part is compared with the decoded image; the depth part decides below
        // whether the corner is checked.
        QCOMPARE(QStringLiteral("%1x%2").arg(image.width()).arg(image.height()), parts.at(0));
        // Transparent corners and an opaque middle. Qt 6.4's reader drops the
        // AND mask of 24-bit images (the structure test above checks ours), so
        // their corners are left out; the viewer prefers the 32-bit images.
        const QString where = QStringLiteral("image %1 (%2)").arg(i).arg(images.at(i));
        QVERIFY2(parts.at(1) == QLatin1String("24-bit") || qAlpha(image.pixel(0, 0)) == 0, qPrintable(where + QStringLiteral(": corner not transparent")));
        QVERIFY2(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) == 255,
                 qPrintable(where + QStringLiteral(": middle not opaque")));
    }
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
