// SPDX-License-Identifier: MIT
// Our BMP decoder must give exactly what Qt's reader plus a conversion to the
// screen format gave before it, and turn every damaged file of a kind it
// reads into an error of its own rather than a read past the data.
#include "catalogue/Catalogue.h"
#include "toolkit/pictures/BmpDecoder.h"
#include "toolkit/pictures/PictureDecoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <QTest>

#include <climits>
#include <cstring>
#include <vector>

namespace {

// Where the fields sit in the file; the info header starts at 14.
constexpr int PixelOffsetAt = 10;
constexpr int WidthAt = 18;
constexpr int HeightAt = 22;
constexpr int PlanesAt = 26;
constexpr int ColoursUsedAt = 46;
constexpr int PaletteAt = 54; // after a 40-byte info header

// The tests fill this with designated initialisers, which must follow the order of declaration, so
// a new field goes where existing calls still compile. The defaults describe a plain 24-bit file
// with a 40-byte info header and no palette.
struct Layout
{
    int width = 0;
    int height = 0; // negative: stored top row first
    int bitCount = 24;
    int infoSize = 40;
    int paletteSize = 0; // 8-bit: entries written; the header says 0 for 256
    int gap = 0; // junk bytes between the palette and the pixels
};

// A bitmap with a different colour at every pixel (and junk in every byte
// that must be ignored: the palette's fourth byte, the 32-bit fourth byte,
// the row padding), so a swapped channel, a flipped row or a pixel taken from
// the padding shows.
QByteArray makeBitmap(const Layout &layout)
{
    const int rows = qAbs(layout.height);
    // Rows are rounded up to a multiple of four bytes. Seven 24-bit pixels are 168 bits: (168 +
    // 31) / 32 is 6, so the row takes 24 bytes, 21 of pixels and 3 of padding.
    const int rowBytes = (layout.width * layout.bitCount + 31) / 32 * 4;
    const int pixelOffset = 14 + layout.infoSize + 4 * layout.paletteSize + layout.gap;
    QByteArray bytes(pixelOffset + rowBytes * rows, char(0xA5));
    auto *at = reinterpret_cast<uchar *>(bytes.data());
    const auto put16 = [&](int offset, int value) { qToLittleEndian<quint16>(quint16(value), at + offset); };
    const auto put32 = [&](int offset, qint64 value) { qToLittleEndian<quint32>(quint32(value), at + offset); };

    // Zeroing the headers matters because only some fields are set below. Compression, for
    // instance, must be 0 for plain pixels, not the junk the array was filled with.
    std::fill(at, at + 14 + layout.infoSize, 0);
    at[0] = 'B';
    at[1] = 'M';
    put32(2, bytes.size());
    put32(PixelOffsetAt, pixelOffset);
    put32(14, layout.infoSize);
    put32(WidthAt, layout.width);
    put32(HeightAt, layout.height);
    put16(PlanesAt, 1);
    put16(28, layout.bitCount);
    put32(34, rowBytes * rows);
    put32(ColoursUsedAt, layout.paletteSize == 256 ? 0 : layout.paletteSize);

    uchar *palette = at + 14 + layout.infoSize;
    for (int i = 0; i < layout.paletteSize; ++i) {
        // Entries are stored blue, green, red. Entry 1 becomes 3, 254, 47, which
        // indexPastThePaletteIsOpaqueBlack() works out again by hand, so a change here must be
        // made there too.
        palette[4 * i] = uchar(i * 3);
        palette[4 * i + 1] = uchar(255 - i);
        palette[4 * i + 2] = uchar(i * 7 + 40);
        palette[4 * i + 3] = uchar(0x80 + i);
    }

    const int bytesPerPixel = layout.bitCount / 8;
    for (int row = 0; row < rows; ++row) {
        // Rows are written in file order, so row 0 is the bottom line of the picture when the
        // height is positive and the top line when it is negative. Starting afresh from rowBytes
        // leaves the padding as junk.
        uchar *pixel = at + pixelOffset + row * rowBytes;
        for (int x = 0; x < layout.width; ++x) {
            // With 8 bits a pixel this runs once, and the byte is a palette index. In row 0 the
            // indices go 0, 37, 74 and so on, wrapping at 256, so x = 7 gives 3.
            for (int b = 0; b < bytesPerPixel; ++b)
                pixel[b] = uchar(x * 37 + row * 59 + b * 101);
            pixel += bytesPerPixel;
        }
    }
    return bytes;
}

void put32(QByteArray &bytes, int offset, qint64 value)
{
    // The 64-bit parameter takes both 0xFFFFFFFF and negative values such as -7; only the low 32
    // bits are stored. Nothing checks the offset, so the four bytes must lie inside the array.
    qToLittleEndian<quint32>(quint32(value), bytes.data() + offset);
}

void put16(QByteArray &bytes, int offset, int value)
{
    qToLittleEndian<quint16>(quint16(value), bytes.data() + offset);
}

// Taking the array by value leaves the caller's bitmap untouched, so one good file serves many
// rows and calls can be nested to change two fields.
QByteArray withField32(QByteArray bytes, int offset, qint64 value)
{
    put32(bytes, offset, value);
    return bytes;
}

QByteArray withField16(QByteArray bytes, int offset, int value)
{
    put16(bytes, offset, value);
    return bytes;
}

QByteArray encode(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
    return bytes;
}

QImage readWithQt(const QByteArray &bytes)
{
    // A failed read stays a null image through the conversion, so callers test for null before
    // comparing.
    return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
}

// Byte for byte, alpha included: QImage's own comparison ignores the alpha
// byte of RGB32 pixels.
bool samePixels(const QImage &a, const QImage &b)
{
    // Equal formats alone do not make the four bytes a pixel used below right: both images must be
    // 32-bit, as they are after readWithQt(). Two null images would count as the same.
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0)
            return false;
    }
    return true;
}

// A copy in a heap block of exactly its size, so the sanitizer build catches
// a read even one byte past the end (a QByteArray has a terminator there).
QImage decodeExact(const QByteArray &bytes, QString *error)
{
    const std::vector<char> exact(bytes.cbegin(), bytes.cend());
    // The block is freed on return, so the decoded image must hold its own pixels rather than
    // point into the data.
    return BmpDecoder::decode(QByteArrayView(exact.data(), qsizetype(exact.size())), error);
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, which Qt Test runs
// once per row. The groups cover files decoded here, damaged files, and kinds handed on to Qt's
// reader.
class TestBmpDecoder : public QObject
{
    Q_OBJECT

private slots:
    void givesWhatQtsReaderGives_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const ModelEntry &entry : Catalogue::entries()) {
            for (const PictureAsset *asset : {&entry.testPoint, &entry.identification}) {
                // Catalogue pictures in other formats are skipped, since the expected image comes
                // from Qt's BMP reader alone.
                if (PictureDecoder::sniff(asset->bytes) != PictureDecoder::Format::Bmp)
                    continue;
                const char *role = asset == &entry.testPoint ? "test point" : "identification";
                QTest::addRow("%s %s", entry.text.constData(), role) << asset->bytes.toByteArray();
            }
        }
        QTest::newRow("title texture")
            << Catalogue::decoration(Catalogue::Decoration::TitleTexture).bytes.toByteArray();

        QTest::newRow("24-bit, padded rows") << makeBitmap({.width = 7, .height = 5});
        QTest::newRow("24-bit, one pixel") << makeBitmap({.width = 1, .height = 1});
        QTest::newRow("24-bit, top-down") << makeBitmap({.width = 6, .height = -4});
        QTest::newRow("32-bit") << makeBitmap({.width = 5, .height = 3, .bitCount = 32});
        QTest::newRow("32-bit, top-down") << makeBitmap({.width = 3, .height = -5, .bitCount = 32});
        QTest::newRow("8-bit, full palette, padded rows")
            << makeBitmap({.width = 13, .height = 11, .bitCount = 8, .paletteSize = 256});
        QTest::newRow("8-bit, top-down")
            << makeBitmap({.width = 9, .height = -6, .bitCount = 8, .paletteSize = 256});
        // Only indices 0 to 4 have an entry, so in the first stored row just x = 0 and x = 7 find
        // a colour.
        QTest::newRow("8-bit, indices past a short palette")
            << makeBitmap({.width = 10, .height = 4, .bitCount = 8, .paletteSize = 5});
        // The longer info header moves the pixels to 14 + 108 = 122, so a decoder assuming 54
        // would read header fields as colours.
        QTest::newRow("V4 header, 24-bit") << makeBitmap({.width = 5, .height = 4, .infoSize = 108});
        QTest::newRow("V5 header, 8-bit")
            << makeBitmap({.width = 6, .height = 3, .bitCount = 8, .infoSize = 124, .paletteSize = 20});
        QTest::newRow("gap before the pixels") << makeBitmap({.width = 3, .height = 2, .gap = 10});

        // An offset into the palette: both take the pixels from right after it.
        const QByteArray bogusOffset = makeBitmap({.width = 4, .height = 4, .bitCount = 8, .paletteSize = 16});
        // The palette ends at 14 + 40 + 4 * 16 = 118, and the pixels must be taken from there
        // although the field says 20.
        QTest::newRow("pixel offset into the palette") << withField32(bogusOffset, PixelOffsetAt, 20);
    }

    void givesWhatQtsReaderGives()
    {
        QFETCH(QByteArray, bytes);
        const QImage expected = readWithQt(bytes);
        QVERIFY(!expected.isNull());

        // Starting with text in the string shows that a successful decode clears it.
        QString error = QStringLiteral("stale");
        const QImage image = decodeExact(bytes, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QVERIFY(error.isEmpty());
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), expected.size());
        QVERIFY(samePixels(image, expected));
        QVERIFY(samePixels(PictureDecoder::decode(bytes), expected));
    }

    void indexPastThePaletteIsOpaqueBlack()
    {
        QByteArray bytes = makeBitmap({.width = 4, .height = 1, .bitCount = 8, .paletteSize = 2});
        const int pixels = PaletteAt + 2 * 4;
        // Index 1 is the last entry of the palette, 2 the first past it and 255 the largest a byte
        // can hold. The fourth pixel keeps its generated value and is not checked.
        bytes[pixels] = 1;
        bytes[pixels + 1] = 2;
        bytes[pixels + 2] = char(255);
        const QImage image = BmpDecoder::decode(bytes);
        QCOMPARE(image.pixel(0, 0), qRgb(7 + 40, 255 - 1, 3));
        QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(2, 0), qRgb(0, 0, 0));
    }

    void damagedBitmapIsAnErrorOfItsOwn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray rgb = makeBitmap({.width = 7, .height = 5});
        const QByteArray paletted = makeBitmap({.width = 7, .height = 5, .bitCount = 8, .paletteSize = 256});
        const QByteArray v5 = makeBitmap({.width = 7, .height = 5, .infoSize = 124});
        const QString header = QStringLiteral("BMP header truncated");
        const QString size = QStringLiteral("bad BMP size");
        const QString tooLarge = QStringLiteral("picture too large");
        const QString pixels = QStringLiteral("BMP pixel data truncated");
        const QString offset = QStringLiteral("BMP pixel data offset beyond the data");
        const QString palette = QStringLiteral("BMP palette truncated");
        const QString colours = QStringLiteral("bad BMP palette size");

        QTest::newRow("signature only") << QByteArray("BM") << header;
        QTest::newRow("cut in the file header") << rgb.left(10) << header;
        QTest::newRow("cut in the info header") << rgb.left(30) << header;
        // 80 bytes would hold a whole 40-byte info header, but this one declares 124 and needs
        // 138, so the length check has to use the declared size.
        QTest::newRow("cut in a V5 header") << v5.left(80) << header;
        QTest::newRow("cut in the palette") << paletted.left(PaletteAt + 100) << palette;
        QTest::newRow("cut after the palette") << paletted.left(PaletteAt + 1024) << pixels;
        QTest::newRow("cut halfway through the pixels") << rgb.left(PaletteAt + 50) << pixels;
        // Rows end in three bytes of padding, so the byte cut off is not part of a pixel; the file
        // still counts as truncated.
        QTest::newRow("last byte missing") << rgb.left(rgb.size() - 1) << pixels;
        QTest::newRow("8-bit, last byte missing") << paletted.left(paletted.size() - 1) << pixels;

        QTest::newRow("pixel offset past the end") << withField32(rgb, PixelOffsetAt, rgb.size() + 1) << offset;
        // Read as a signed number this would be -1 and pass a check for being past the end.
        QTest::newRow("largest pixel offset") << withField32(rgb, PixelOffsetAt, 0xFFFFFFFF) << offset;
        // The offset, 166, is inside the 174-byte file but leaves 8 bytes for 120 bytes of rows,
        // hence the pixel error rather than the offset one.
        QTest::newRow("rows run past the end") << withField32(rgb, PixelOffsetAt, rgb.size() - 8) << pixels;

        QTest::newRow("width 0") << withField32(rgb, WidthAt, 0) << size;
        QTest::newRow("negative width") << withField32(rgb, WidthAt, -7) << size;
        QTest::newRow("height 0") << withField32(rgb, HeightAt, 0) << size;
        // INT_MIN has no positive counterpart in an int, so it is a bad size, whereas -INT_MAX
        // below can be negated and is merely too large.
        QTest::newRow("height INT_MIN") << withField32(rgb, HeightAt, INT_MIN) << size;
        // Refused on the header alone, before the data is measured or memory asked for.
        QTest::newRow("largest width") << withField32(rgb, WidthAt, INT_MAX) << tooLarge;
        QTest::newRow("largest top-down height") << withField32(rgb, HeightAt, -INT_MAX) << tooLarge;
        QTest::newRow("largest width and height")
            << withField32(withField32(rgb, WidthAt, INT_MAX), HeightAt, INT_MAX) << tooLarge;
        // At four bytes a pixel, 8192 x 8193 is 268,468,224 bytes, one row of 32,768 more than 256
        // MiB.
        QTest::newRow("just over 256 MiB")
            << withField32(withField32(rgb, WidthAt, 8192), HeightAt, 8193) << tooLarge;
        // 65536 x 65536 is 2^32, which wraps to 0 in 32 bits and would slip under the limit.
        QTest::newRow("size overflowing 32 bits")
            << withField32(withField32(rgb, WidthAt, 65536), HeightAt, 65536) << tooLarge;
        QTest::newRow("plausible size, too little data")
            << withField32(withField32(rgb, WidthAt, 640), HeightAt, 480) << pixels;

        QTest::newRow("more than 256 colours") << withField32(paletted, ColoursUsedAt, 257) << colours;
        QTest::newRow("largest colour count") << withField32(paletted, ColoursUsedAt, 0xFFFFFFFF) << colours;
        // The file is 70 bytes long, while 256 entries would need 1024 bytes after the header.
        QTest::newRow("palette past the end")
            << withField32(makeBitmap({.width = 2, .height = 1, .bitCount = 8, .paletteSize = 3}),
                           ColoursUsedAt, 256)
            << palette;
        QTest::newRow("no planes") << withField16(rgb, PlanesAt, 0) << QStringLiteral("bad BMP header");
    }

    void damagedBitmapIsAnErrorOfItsOwn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QString ownError;
        QVERIFY(decodeExact(bytes, &ownError).isNull());
        QCOMPARE(ownError, error);

        // No second try through Qt's reader, which would pass some of these off
        // as pictures.
        QString pictureError;
        QVERIFY(PictureDecoder::decode(bytes, &pictureError).isNull());
        QCOMPARE(pictureError, error);
    }

    void otherKindsAreLeftToQtsReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QImage gradient(9, 5, QImage::Format_RGB32);
        for (int y = 0; y < gradient.height(); ++y)
            for (int x = 0; x < gradient.width(); ++x)
                gradient.setPixel(x, y, qRgb(x * 25, y * 50, 128));
        // Qt writes an image of up to 16 colours with 4 bits a pixel.
        const QImage fewColours = gradient.convertToFormat(QImage::Format_Indexed8,
                                                           QList<QRgb>{qRgb(0, 0, 0), qRgb(200, 30, 30),
                                                                       qRgb(30, 200, 30), qRgb(255, 255, 255)});
        QTest::newRow("4-bit") << encode(fewColours);
        QTest::newRow("1-bit") << encode(gradient.convertToFormat(QImage::Format_Mono));

        // 8-bit run-length: two rows of four pixels, then end of picture.
        QByteArray rle = makeBitmap({.width = 4, .height = 2, .bitCount = 8, .paletteSize = 256});
        // This drops the raw pixels and keeps the headers and all 256 palette entries, so the
        // run-length data starts where the pixel offset already points.
        rle.truncate(PaletteAt + 1024);
        // The pairs read: four pixels of index 3, end of line, four of index 5, end of bitmap.
        // These 8 bytes match the image size makeBitmap() wrote for two 4-byte rows.
        rle.append(QByteArray::fromHex("0403" "0000" "0405" "0001"));
        put32(rle, 30, 1); // BI_RLE8
        QTest::newRow("run-length") << rle;
    }

    void otherKindsAreLeftToQtsReader()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        QVERIFY(BmpDecoder::decode(bytes, &error).isNull());
        // This particular error sets an unsupported kind apart from a damaged file, whose error
        // PictureDecoder must report without trying Qt's reader.
        QCOMPARE(error, BmpDecoder::UnsupportedError);

        const QImage expected = readWithQt(bytes);
        QVERIFY(!expected.isNull());
        // The string still holds the unsupported error from above, so the check after this one
        // shows that it is cleared once Qt's reader succeeds.
        QVERIFY(samePixels(PictureDecoder::decode(bytes, &error), expected));
        QVERIFY(error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBmpDecoder)
#include "tst_bmpdecoder.moc"
