// SPDX-License-Identifier: MIT
// The preview window: caption and hint, the fitted (or capped) size, the
// position on the first and later showings, and closing by a click.
#include "WindowFixture.h"

#include "toolkit/Fonts.h"
#include "toolkit/Picture.h"
#include "toolkit/TbsSkinPanel.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

QScrollArea *scrollArea() { return Form2->findChild<QScrollArea *>(); }

void openPreview(const QString &text)
{
    WindowFixture::choose(text);
    WindowFixture::clickMainPicture();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCoreApplication::processEvents(); // scroll bars settle after the show
}

} // namespace

class TestUnit2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void captionAndHintNameTheModel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("C65") << "C65" << "Rera Viradi Preview    [SIEMENS C65 ]"
                             << "SIEMENS C65 [ Click to Close ]";
        QTest::newRow("CFX65-Cable") << "CFX65-Cable" << "Rera Viradi Preview    [SIEMENS CFX65-Cable ]"
                                     << "SIEMENS CFX65-Cable [ Click to Close ]";
        QTest::newRow("SL65") << "SL65" << "Rera Viradi Preview    [SIEMENS SL65 ]"
                              << "SIEMENS SL65 [ Click to Close ]";
    }

    void captionAndHintNameTheModel()
    {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        openPreview(text);
        QCOMPARE(Form2->windowTitle(), caption);
        QVERIFY(Form2->Image1->toolTip().isEmpty());
        WindowFixture::moveOver(Form2->Image1, QPoint(10, 10));
        QCOMPARE(Form2->Image1->toolTip(), hint);
    }

    // SL65 (242 x 281) fits: the whole picture shows, with no scroll bar.
    void windowFitsAPictureThatFits()
    {
        openPreview(QStringLiteral("SL65"));
        QCOMPARE(Form2->Image1->size(), QSize(242, 281));
        QCOMPARE(Form2->Image1->pos(), QPoint(8, 5));
        QCOMPARE(Form2->sPanel1->pos(), QPoint(8, 24));
        QCOMPARE(Form2->sPanel1->size(), QSize(8 + 242, 5 + 281));
        QCOMPARE(Form2->size(), QSize(16 + 242, 29 + 281));
        QVERIFY(!scrollArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!scrollArea()->verticalScrollBar()->isVisible());
        // Centred on the first showing, frame included.
        const QSize outer = Form2->size().grownBy(TForm2::AssumedFrame);
        QCOMPARE(Form2->pos(), QPoint((1024 - outer.width()) / 2, (768 - outer.height()) / 2));
    }

    // C65 (1324 x 933) is larger than the 1024 x 768 screen: the window is
    // capped to the work area, placed at 0, 0, and scroll bars reach the rest.
    void windowLargerThanTheScreenIsCapped()
    {
        openPreview(QStringLiteral("C65"));
        const QRect work = Form2->screen()->availableGeometry();
        QCOMPARE(Form2->Image1->size(), QSize(1324, 933));
        QCOMPARE(Form2->size(), work.size().shrunkBy(TForm2::AssumedFrame));
        QCOMPARE(Form2->pos(), QPoint(0, 0));
        QScrollBar *horizontal = scrollArea()->horizontalScrollBar();
        QScrollBar *vertical = scrollArea()->verticalScrollBar();
        QTRY_VERIFY(horizontal->isVisible() && vertical->isVisible());
        QCOMPARE(horizontal->maximum(), 16 + 1324 - scrollArea()->viewport()->width());
        QCOMPARE(vertical->maximum(), 29 + 933 - scrollArea()->viewport()->height());
    }

    // The scroll bars are in place when the window is first painted, so they
    // are painted once, not again once the show's posted events come round.
    void scrollBarsArePlacedBeforeTheFirstPaint()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        WindowFixture::clickMainPicture();
        QScrollBar *horizontal = scrollArea()->horizontalScrollBar();
        QScrollBar *vertical = scrollArea()->verticalScrollBar();
        QVERIFY(horizontal->isVisible() && vertical->isVisible());
        const QRect placedH = horizontal->geometry();
        const QRect placedV = vertical->geometry();
        const int maximumH = horizontal->maximum();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QCoreApplication::processEvents();
        QCOMPARE(horizontal->geometry(), placedH);
        QCOMPARE(vertical->geometry(), placedV);
        QCOMPARE(horizontal->maximum(), maximumH);
    }

    // The preview shows the main window's decoded picture: no second decode.
    void previewReusesTheDecodedPicture()
    {
        WindowFixture::choose(QStringLiteral("A70"));
        Form1->grab(); // paints, and so decodes, everything the main window shows
        const int decodes = Picture::decodeCount();
        openPreview(QStringLiteral("A70"));
        Form2->Image1->repaint();
        QCOMPARE(Picture::decodeCount(), decodes);
        QVERIFY(Form2->Image1->picture().sharesImageWith(Form1->Image1->picture()));
        const QImage shown = Form2->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, Form1->Image1->picture().image().convertToFormat(QImage::Format_RGB32));
    }

    void clickOnThePictureOrTheBackgroundHidesIt_data()
    {
        QTest::addColumn<bool>("onPicture");
        QTest::newRow("picture") << true;
        QTest::newRow("background") << false;
    }

    void clickOnThePictureOrTheBackgroundHidesIt()
    {
        QFETCH(bool, onPicture);
        openPreview(QStringLiteral("SL65"));
        if (onPicture) {
            QTest::mouseClick(Form2->Image1, Qt::LeftButton, {}, QPoint(30, 30));
        } else {
            QWidget *canvas = Form2->sPanel1->parentWidget();
            QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(3, 3));
        }
        QVERIFY(!Form2->isVisible());
    }

    // While visible it keeps its picture and caption; a further click only
    // brings it to the front. Closing and opening again shows the new model.
    void visiblePreviewIsNotUpdatedUntilClosed()
    {
        openPreview(QStringLiteral("SL65"));
        WindowFixture::choose(QStringLiteral("A65"));
        WindowFixture::clickMainPicture();
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Rera Viradi Preview    [SIEMENS SL65 ]"));
        QCOMPARE(Form2->Image1->size(), QSize(242, 281));
        Form2->close();
        WindowFixture::clickMainPicture();
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Rera Viradi Preview    [SIEMENS A65 ]"));
        QCOMPARE(Form2->Image1->size(), QSize(1000, 387));
    }

    void laterShowingsKeepTheUsersPosition()
    {
        openPreview(QStringLiteral("SL65"));
        Form2->move(50, 60);
        Form2->close();
        openPreview(QStringLiteral("CF62"));
        QCOMPARE(Form2->pos(), QPoint(50, 60));
        QCOMPARE(Form2->Image1->size(), QSize(520, 516));
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestUnit2)
#include "tst_unit2.moc"
