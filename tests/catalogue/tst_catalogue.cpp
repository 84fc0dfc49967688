// SPDX-License-Identifier: MIT
// The catalogue's table: the ten entries in selector order, found only by
// their exact text, each carrying pictures whose stated size is the size
// stored in the picture bytes.
#include "catalogue/Catalogue.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>

#include <cstdint>
#include <numeric>

#include <unistd.h>

namespace {

const QStringList EntryTexts = {
    QStringLiteral("A60"),  QStringLiteral("A65"),  QStringLiteral("A70"),         QStringLiteral("C65"),
    QStringLiteral("CF62"), QStringLiteral("CX65"), QStringLiteral("CX75"),        QStringLiteral("SL65"),
    QStringLiteral("CFX65-Cable"), QStringLiteral("X65-Cable"),
};

// What the picture's own decoder says, independent of the table.
QSize storedSize(const PictureAsset &asset)
{
    QByteArray bytes = QByteArray::fromRawData(asset.bytes.data(), asset.bytes.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize largest;
    // An icon's natural size is its largest image.
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        if (size.width() * size.height() > largest.width() * largest.height())
            largest = size;
    }
    return largest;
}

PictureAsset::Format formatFromMagic(const PictureAsset &asset)
{
    const QByteArrayView b = asset.bytes;
    if (b.startsWith(QByteArrayView("\xff\xd8\xff", 3)))
        return PictureAsset::Format::Jpeg;
    if (b.startsWith(QByteArrayView("BM")))
        return PictureAsset::Format::Bmp;
    return PictureAsset::Format::Ico;
}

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

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void textsAreTheTenEntriesInOrder();
    void findByTextFindsExactlyOneEntry_data();
    void findByTextFindsExactlyOneEntry();
    void findByTextRejectsNearMisses_data();
    void findByTextRejectsNearMisses();
    void picturesMatchTheirStoredBytes_data();
    void picturesMatchTheirStoredBytes();
    void decorationsMatchTheirStoredBytes_data();
    void decorationsMatchTheirStoredBytes();
    void releasingHandsBackEveryPictureByte();
};

void TestCatalogue::textsAreTheTenEntriesInOrder()
{
    QCOMPARE(Catalogue::texts(), EntryTexts);
    QCOMPARE(qsizetype(Catalogue::entries().size()), EntryTexts.size());
}

void TestCatalogue::findByTextFindsExactlyOneEntry_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("index");
    for (int i = 0; i < EntryTexts.size(); ++i)
        QTest::newRow(qPrintable(EntryTexts.at(i))) << EntryTexts.at(i).toLatin1() << i;
}

void TestCatalogue::findByTextFindsExactlyOneEntry()
{
    QFETCH(QByteArray, text);
    QFETCH(int, index);
    const ModelEntry *entry = Catalogue::findByText(text);
    QVERIFY(entry);
    QCOMPARE(entry, &Catalogue::entries()[std::size_t(index)]);
    QCOMPARE(entry->text, text);
    const auto sameText = std::count_if(Catalogue::entries().begin(), Catalogue::entries().end(),
                                        [&](const ModelEntry &e) { return e.text == text; });
    QCOMPARE(sameText, 1);
}

void TestCatalogue::findByTextRejectsNearMisses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("lower case") << QByteArray("a60");
    QTest::newRow("trailing space") << QByteArray("A60 ");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("cable in lower case") << QByteArray("X65-cable");
}

void TestCatalogue::findByTextRejectsNearMisses()
{
    QFETCH(QByteArray, text);
    QCOMPARE(Catalogue::findByText(text), nullptr);
}

void TestCatalogue::picturesMatchTheirStoredBytes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("identification");
    for (int i = 0; i < EntryTexts.size(); ++i) {
        QTest::newRow(qPrintable(EntryTexts.at(i) + QStringLiteral(" test point"))) << i << false;
        QTest::newRow(qPrintable(EntryTexts.at(i) + QStringLiteral(" identification"))) << i << true;
    }
}

void TestCatalogue::picturesMatchTheirStoredBytes()
{
    QFETCH(int, index);
    QFETCH(bool, identification);
    const ModelEntry &entry = Catalogue::entries()[std::size_t(index)];
    const PictureAsset &asset = identification ? entry.identification : entry.testPoint;
    QVERIFY(!asset.isNull());
    QCOMPARE(asset.format, formatFromMagic(asset));
    QCOMPARE(asset.naturalSize, storedSize(asset));
    if (identification)
        QCOMPARE(asset.naturalSize, QSize(139, 184));
}

void TestCatalogue::decorationsMatchTheirStoredBytes_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QSize>("size");
    QTest::newRow("banner") << int(Catalogue::Decoration::Banner) << QSize(269, 83);
    QTest::newRow("title texture") << int(Catalogue::Decoration::TitleTexture) << QSize(950, 44);
    QTest::newRow("first messenger") << int(Catalogue::Decoration::FirstMessenger) << QSize(48, 48);
    QTest::newRow("second messenger") << int(Catalogue::Decoration::SecondMessenger) << QSize(48, 48);
}

void TestCatalogue::decorationsMatchTheirStoredBytes()
{
    QFETCH(int, role);
    QFETCH(QSize, size);
    const PictureAsset &asset = Catalogue::decoration(Catalogue::Decoration(role));
    QVERIFY(!asset.isNull());
    QCOMPARE(asset.format, formatFromMagic(asset));
    QCOMPARE(asset.naturalSize, size);
    QCOMPARE(storedSize(asset), size);
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"

void TestCatalogue::releasingHandsBackEveryPictureByte()
{
    // Reading the largest picture maps its pages (and more around them) in.
    const QByteArrayView c65 = Catalogue::findByText("C65")->testPoint.bytes;
    const int sum = std::accumulate(c65.begin(), c65.end(), 0);
    QVERIFY(sum != 0);
    QVERIFY(residentPages(c65) > 0);

    Catalogue::releaseEncodedPages();
    QCOMPARE(residentPages(c65), 0);
    // Constants on either side of the pictures' block bring a block of the
    // kernel's read-around (64 KB) back in as soon as anything reads them.
    const char *first = c65.data();
    const char *end = c65.data() + c65.size();
    for (const ModelEntry &entry : Catalogue::entries()) {
        for (const QByteArrayView bytes : {entry.testPoint.bytes, entry.identification.bytes}) {
            first = std::min(first, bytes.data());
            end = std::max(end, bytes.data() + bytes.size());
        }
    }
    const int resident = residentPages(QByteArrayView(first, end - first));
    QVERIFY2(resident <= 2 * 16, QByteArray::number(resident).constData());
    // The bytes are still there, read in again from the page cache.
    QCOMPARE(std::accumulate(c65.begin(), c65.end(), 0), sum);
}
