// SPDX-License-Identifier: MIT
// The printout: the page turned to suit the picture, the title above it and
// the picture as large as the page allows; printed to a PDF through QPrinter.
#include "ui/print/PicturePrinter.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct PdfPages
{
    int count = 0;
    QSizeF firstPage; // in points, from its MediaBox
};

// Just enough of a PDF to count its pages and read the first one's size:
// QPrinter writes each page's dictionary as plain text.
PdfPages readPages(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    PdfPages pages;
    pages.count = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    const QRegularExpressionMatch box = QRegularExpression(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]")).match(text);
    if (box.hasMatch())
        pages.firstPage = QSizeF(box.captured(3).toDouble() - box.captured(1).toDouble(),
                                 box.captured(4).toDouble() - box.captured(2).toDouble());
    return pages;
}

QImage board(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x2a, 0x6b, 0x3c));
    return image;
}

} // namespace

class TestPicturePrinter : public QObject
{
    Q_OBJECT

private slots:
    // The title across the top, the picture under it with its shape kept,
    // centred and as large as the rest of the page allows.
    void pictureFillsThePageUnderTheTitle_data()
    {
        QTest::addColumn<QRect>("page");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("wide picture, landscape page") << QRect(0, 0, 1400, 1000) << QSize(1324, 933);
        QTest::newRow("wide picture, portrait page") << QRect(0, 0, 1000, 1400) << QSize(1324, 933);
        QTest::newRow("tall picture, portrait page") << QRect(0, 0, 1000, 1400) << QSize(242, 281);
        QTest::newRow("small picture, grown") << QRect(50, 60, 4000, 3000) << QSize(443, 260);
    }

    void pictureFillsThePageUnderTheTitle()
    {
        QFETCH(QRect, page);
        QFETCH(QSize, picture);
        const int titleHeight = 50;
        const PicturePrinter::Layout layout = PicturePrinter::layOut(page, picture, titleHeight);
        QCOMPARE(layout.title, QRect(page.topLeft(), QSize(page.width(), titleHeight)));
        const QRect placed = layout.picture;
        QVERIFY(placed.top() > layout.title.bottom());
        QVERIFY(page.contains(placed));
        QVERIFY2(placed.width() == page.width() || placed.bottom() == page.bottom(),
                 "the picture reaches the page's sides or its foot");
        QVERIFY(std::abs((placed.left() - page.left()) - (page.right() - placed.right())) <= 1);
        // Its shape, to a pixel.
        QVERIFY(std::abs(placed.width() * picture.height() - placed.height() * picture.width())
                <= std::max(picture.width(), picture.height()));
    }

    // One page, turned to suit the picture, holding the picture itself.
    void printsOnePageInThePicturesOrientation_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("wide board") << QSize(1324, 933) << true;
        QTest::newRow("tall board") << QSize(242, 281) << false;
    }

    void printsOnePageInThePicturesOrientation()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, landscape);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath(QStringLiteral("printout.pdf"));
        const PicturePrinter printer(QStringLiteral("SIEMENS C65"), board(picture));
        QPrinter pdfPrinter(QPrinter::HighResolution);
        pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
        pdfPrinter.setOutputFileName(pdf);
        printer.setUp(pdfPrinter);
        QCOMPARE(pdfPrinter.docName(), QStringLiteral("SIEMENS C65"));
        QVERIFY(printer.print(pdfPrinter));
        const PdfPages pages = readPages(pdf);
        QCOMPARE(pages.count, 1);
        QVERIFY2(landscape == (pages.firstPage.width() > pages.firstPage.height()),
                 qPrintable(QStringLiteral("page %1 x %2 pt").arg(pages.firstPage.width()).arg(pages.firstPage.height())));
    }
};

QTEST_MAIN(TestPicturePrinter)
#include "tst_pictureprinter.moc"
