// SPDX-License-Identifier: MIT
// The built-in pictures as compiled in: each file's format, depth and size
// read from its own header bytes, so a regenerated asset that drifts from
// what the windows expect fails here rather than on screen.
#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <QTest>

#include <QtEndian>

#include <optional>

namespace {

enum class Format { Jpeg, Bmp, Ico };

struct AssetRow
{
    const char *file;
    Format format;
    int bitDepth; // bits per pixel; for icons the deepest image
    int width;
    int height;
};

constexpr AssetRow Assets[] = {
    {"a60.jpg", Format::Jpeg, 24, 572, 397},
    {"a65.jpg", Format::Jpeg, 24, 1000, 387},
    {"a70.jpg", Format::Jpeg, 24, 691, 487},
    {"c65.jpg", Format::Jpeg, 24, 1324, 933},
    {"cf62.jpg", Format::Jpeg, 24, 520, 516},
    {"cx65.jpg", Format::Jpeg, 24, 1584, 624},
    {"cx75.jpg", Format::Jpeg, 24, 871, 642},
    {"sl65.jpg", Format::Jpeg, 24, 242, 281},
    {"cfx65cable.bmp", Format::Bmp, 8, 443, 260},
    {"x65cable.bmp", Format::Bmp, 8, 620, 280},
    {"ida60.bmp", Format::Bmp, 24, 139, 184},
    {"ida65.bmp", Format::Bmp, 24, 139, 184},
    {"ida70.bmp", Format::Bmp, 24, 139, 184},
    {"idc65.bmp", Format::Bmp, 24, 139, 184},
    {"idcf62.bmp", Format::Bmp, 24, 139, 184},
    {"idcx65.bmp", Format::Bmp, 24, 139, 184},
    {"idcx75.bmp", Format::Bmp, 24, 139, 184},
    {"idsl65.bmp", Format::Bmp, 24, 139, 184},
    {"idcfx65.bmp", Format::Bmp, 24, 139, 184},
    {"idx65usb.jpg", Format::Jpeg, 24, 139, 184},
    {"banner.jpg", Format::Jpeg, 24, 269, 83},
    {"texture.bmp", Format::Bmp, 24, 950, 44},
    {"messenger1.ico", Format::Ico, 32, 48, 48},
    {"messenger2.ico", Format::Ico, 32, 48, 48},
};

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

constexpr int BmpFileHeaderSize = 14;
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
    const QResource resource(resourcePath(file));
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

quint16 le16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 le32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
qint32 le32s(const QByteArray &b, qsizetype at) { return qFromLittleEndian<qint32>(b.constData() + at); }
quint16 be16(const QByteArray &b, qsizetype at) { return qFromBigEndian<quint16>(b.constData() + at); }
uchar byteAt(const QByteArray &b, qsizetype at) { return uchar(b.at(at)); }

struct JpegHeader
{
    bool jfif = false;
    QList<int> frameMarkers; // every SOFn seen
    int precision = 0;
    int components = 0;
    int width = 0;
    int height = 0;
};

// Walks the marker segments up to the start of scan.
bool parseJpeg(const QByteArray &b, JpegHeader &out)
{
    if (b.size() < 4 || byteAt(b, 0) != 0xff || byteAt(b, 1) != 0xd8)
        return false;
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (byteAt(b, at) != 0xff)
            return false;
        const int marker = byteAt(b, at + 1);
        if (marker == 0xff) { // fill byte
            ++at;
            continue;
        }
        const int length = be16(b, at + 2);
        const qsizetype data = at + 4;
        if (data + length - 2 > b.size())
            return false;
        if (marker == 0xe0 && length >= 7 && b.mid(data, 5) == QByteArray("JFIF\0", 5))
            out.jfif = true;
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            out.frameMarkers << marker;
            out.precision = byteAt(b, data);
            out.height = be16(b, data + 1);
            out.width = be16(b, data + 3);
            out.components = byteAt(b, data + 5);
        }
        if (marker == 0xda)
            return true;
        at = data + length - 2;
    }
    return false;
}

QString iconImageText(int width, int height, int bits)
{
    return QStringLiteral("%1x%2 %3-bit").arg(width).arg(height).arg(bits);
}

int paddedRow(int bytes)
{
    return (bytes + 3) & ~3;
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private:
    static void addRows(std::optional<Format> only);

private slots:
    void everyAssetIsCompiledInUncompressed_data() { addRows(std::nullopt); }
    void everyAssetIsCompiledInUncompressed();
    void magicBytesMatchFormat_data() { addRows(std::nullopt); }
    void magicBytesMatchFormat();
    void jpegIsBaselineJfifColour_data() { addRows(Format::Jpeg); }
    void jpegIsBaselineJfifColour();
    void bmpIsUncompressedAtItsDepthAndSize_data() { addRows(Format::Bmp); }
    void bmpIsUncompressedAtItsDepthAndSize();
    void identificationBackgroundIsPureWhite_data();
    void identificationBackgroundIsPureWhite();
    void iconHoldsItsImagesInOrder_data();
    void iconHoldsItsImagesInOrder();
    void qtReadsEveryIconImage_data();
    void qtReadsEveryIconImage();
};

void TestAssets::addRows(std::optional<Format> only)
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("bitDepth");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const AssetRow &row : Assets) {
        if (!only || *only == row.format)
            QTest::newRow(row.file) << QString::fromLatin1(row.file) << int(row.format) << row.bitDepth << row.width
                                    << row.height;
    }
}

void TestAssets::everyAssetIsCompiledInUncompressed()
{
    QFETCH(QString, file);
    const QResource resource(resourcePath(file));
    QVERIFY2(resource.isValid(), qPrintable(file + QStringLiteral(" is not compiled in")));
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    QVERIFY(resource.size() > 0);
}

void TestAssets::magicBytesMatchFormat()
{
    QFETCH(QString, file);
    QFETCH(int, format);
    const QByteArray bytes = assetBytes(file);
    switch (Format(format)) {
    case Format::Jpeg: QVERIFY(bytes.startsWith(QByteArray("\xff\xd8\xff", 3))); break;
    case Format::Bmp: QVERIFY(bytes.startsWith("BM")); break;
    case Format::Ico: QVERIFY(bytes.startsWith(QByteArray("\0\0\1\0", 4))); break;
    }
}

void TestAssets::jpegIsBaselineJfifColour()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    JpegHeader header;
    QVERIFY2(parseJpeg(assetBytes(file), header), "marker segments do not reach a start of scan");
    QVERIFY2(header.jfif, "no JFIF APP0 segment");
    QCOMPARE(header.frameMarkers, QList<int>{0xc0}); // baseline only: no progressive (0xc2) or extended frame
    QCOMPARE(header.precision, 8);
    QCOMPARE(header.components, 3);
    QCOMPARE(header.width, width);
    QCOMPARE(header.height, height);
}

void TestAssets::bmpIsUncompressedAtItsDepthAndSize()
{
    QFETCH(QString, file);
    QFETCH(int, bitDepth);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray b = assetBytes(file);
    QVERIFY(b.size() > BmpFileHeaderSize + BmpInfoHeaderSize);
    QCOMPARE(qsizetype(le32(b, 2)), b.size());
    QCOMPARE(le32(b, BmpFileHeaderSize), quint32(BmpInfoHeaderSize));
    QCOMPARE(le32s(b, 18), width);
    QCOMPARE(le32s(b, 22), height); // positive: rows stored bottom-up
    QCOMPARE(le16(b, 26), quint16(1));
    QCOMPARE(int(le16(b, 28)), bitDepth);
    QCOMPARE(le32(b, 30), quint32(0)); // BI_RGB
    const quint32 paletteEntries = bitDepth == 8 ? (le32(b, 46) ? le32(b, 46) : 256u) : 0u;
    QCOMPARE(paletteEntries, bitDepth == 8 ? 256u : 0u);
    const quint32 pixelOffset = le32(b, 10);
    QCOMPARE(pixelOffset, quint32(BmpFileHeaderSize + BmpInfoHeaderSize + paletteEntries * 4));
    QCOMPARE(qsizetype(pixelOffset) + qsizetype(paddedRow(width * bitDepth / 8)) * height, b.size());
}

void TestAssets::identificationBackgroundIsPureWhite_data()
{
    QTest::addColumn<QString>("file");
    for (const AssetRow &row : Assets) {
        const QByteArray name(row.file);
        if (name.startsWith("id") && row.format == Format::Bmp)
            QTest::newRow(row.file) << QString::fromLatin1(row.file);
    }
}

void TestAssets::identificationBackgroundIsPureWhite()
{
    QFETCH(QString, file);
    const QByteArray b = assetBytes(file);
    QCOMPARE(le16(b, 28), quint16(24));
    // Bottom-up rows: the first stored pixel is the bottom-left one.
    const quint32 at = le32(b, 10);
    QCOMPARE(byteAt(b, at), uchar(255));
    QCOMPARE(byteAt(b, at + 1), uchar(255));
    QCOMPARE(byteAt(b, at + 2), uchar(255));
    // And the picture area's decoder agrees.
    QImage image;
    QVERIFY(image.loadFromData(b, "BMP"));
    QCOMPARE(image.pixel(0, image.height() - 1), qRgb(255, 255, 255));
}

void TestAssets::iconHoldsItsImagesInOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("messenger1.ico") << QStringLiteral("messenger1.ico") << FirstMessengerImages;
    QTest::newRow("messenger2.ico") << QStringLiteral("messenger2.ico") << SecondMessengerImages;
}

void TestAssets::iconHoldsItsImagesInOrder()
{
    QFETCH(QString, file);
    QFETCH(QStringList, images);
    const QByteArray b = assetBytes(file);
    QCOMPARE(le16(b, 0), quint16(0));
    QCOMPARE(le16(b, 2), quint16(1));
    const int count = le16(b, 4);
    QStringList fromDirectory;
    QStringList fromBitmaps;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = IconDirSize + qsizetype(i) * IconEntrySize;
        const int width = byteAt(b, entry) ? byteAt(b, entry) : 256;
        const int height = byteAt(b, entry + 1) ? byteAt(b, entry + 1) : 256;
        const int bits = le16(b, entry + 6);
        const quint32 size = le32(b, entry + 8);
        const quint32 offset = le32(b, entry + 12);
        QVERIFY(qsizetype(offset) + qsizetype(size) <= b.size());
        fromDirectory << iconImageText(width, height, bits);

        // The image itself: a DIB whose height counts the XOR bitmap and the AND mask.
        QCOMPARE(le32(b, offset), quint32(BmpInfoHeaderSize));
        const int dibBits = le16(b, offset + 14);
        QCOMPARE(le32(b, offset + 16), quint32(0));
        fromBitmaps << iconImageText(le32s(b, offset + 4), le32s(b, offset + 8) / 2, dibBits);
        const int palette = dibBits <= 8 ? 4 << dibBits : 0;
        const int expected = BmpInfoHeaderSize + palette + paddedRow((width * dibBits + 7) / 8) * height
                           + paddedRow((width + 7) / 8) * height;
        QCOMPARE(size, quint32(expected));
    }
    QCOMPARE(fromDirectory, images);
    QCOMPARE(fromBitmaps, images);
}

void TestAssets::qtReadsEveryIconImage_data()
{
    iconHoldsItsImagesInOrder_data();
}

void TestAssets::qtReadsEveryIconImage()
{
    QFETCH(QString, file);
    QFETCH(QStringList, images);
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
