// SPDX-License-Identifier: MIT
// The catalogue's table: the ten entries in selector order, found only by
// their exact text, each carrying pictures whose size, read by the build from
// the file, is the size their decoder finds in the same bytes.
#include "catalogue/Catalogue.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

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
    QCOMPARE(asset.naturalSize, storedSize(asset));
}

void TestCatalogue::decorationsMatchTheirStoredBytes_data()
{
    QTest::addColumn<Catalogue::Decoration>("role");
    QTest::newRow("banner") << Catalogue::Decoration::Banner;
    QTest::newRow("title texture") << Catalogue::Decoration::TitleTexture;
    QTest::newRow("first messenger") << Catalogue::Decoration::FirstMessenger;
    QTest::newRow("second messenger") << Catalogue::Decoration::SecondMessenger;
}

void TestCatalogue::decorationsMatchTheirStoredBytes()
{
    QFETCH(Catalogue::Decoration, role);
    const PictureAsset &asset = Catalogue::decoration(role);
    QVERIFY(!asset.isNull());
    QCOMPARE(asset.naturalSize, storedSize(asset));
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
