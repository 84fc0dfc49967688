// SPDX-License-Identifier: MIT
// Start-up and shut-down of the window set: creation order, the global
// references, what is shown, and what closing the main window does.
#include "app/WindowSet.h"
#include "toolkit/base/Fonts.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/look/TbsCompressedStoredSkin.h"
#include "toolkit/look/TbsSkinData.h"
#include "ui/abt.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QTimer>
#include <QTest>

#include <link.h>

namespace {

// The image format plugins Qt has loaded into this process so far.
QStringList loadedImageFormatPlugins()
{
    QStringList found;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            const QString path = QString::fromLocal8Bit(info->dlpi_name);
            if (path.contains(QLatin1String("/imageformats/")))
                static_cast<QStringList *>(data)->append(path);
            return 0;
        },
        &found);
    return found;
}

} // namespace

class TestWindowSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void createsTheThreeWindowsHiddenAndShowsOnlyTheMain()
    {
        WindowSet windows;
        QVERIFY(Form1 && Form2 && about);
        QVERIFY(!Form1->isVisible() && !Form2->isVisible() && !about->isVisible());
        windows.showMainWindow();
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form2->isVisible() && !about->isVisible());
    }

    // The secondary windows belong to the main window's task-bar entry.
    void onlyTheMainWindowIsPrimary()
    {
        WindowSet windows;
        QVERIFY(Form1->isWindow() && !Form1->parentWidget());
        QCOMPARE(Form2->parentWidget(), Form1);
        QCOMPARE(about->parentWidget(), Form1);
        QVERIFY(Form2->isWindow() && about->isWindow());
        QVERIFY(!Form2->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!about->testAttribute(Qt::WA_QuitOnClose));
    }

    void aboutReadsTheMainWindowsStoredSkin()
    {
        WindowSet windows;
        QVERIFY(about->bsSkinData1 != Form1->bsSkinData1);
        QCOMPARE(about->bsSkinData1->compressedStoredSkin(), Form1->bsCompressedStoredSkin1);
    }

    // Start-up pays for what is on screen: the look is unpacked once for both
    // windows, the hidden about window's icons stay encoded, and no image
    // format plugin is loaded (the look and the main window's pictures are
    // read by Qt's built-in readers). Runs before any test shows the about
    // window, whose icons do need the ICO plugin.
    void startUpUnpacksTheLookOnceAndDecodesNoHiddenIcon()
    {
        const int unpacks = TbsCompressedStoredSkin::unpackCount();
        WindowSet windows;
        windows.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(TbsCompressedStoredSkin::unpackCount(), unpacks + 1);
        QVERIFY(!Form1->bsSkinData1->isEmpty());
        QCOMPARE(&about->bsSkinData1->look(), &Form1->bsSkinData1->look());
        QVERIFY(!about->Image1->picture().isNull());
        QVERIFY(!about->Image1->picture().isDecoded());
        QVERIFY(!about->Image2->picture().isNull());
        QVERIFY(!about->Image2->picture().isDecoded());
        QCOMPARE(loadedImageFormatPlugins(), QStringList());
    }

    void closingTheMainWindowEndsTheProgramWhateverElseIsOpen()
    {
        WindowSet windows;
        windows.showMainWindow();
        Form2->show();
        about->show();
        // The quit on the last window only happens inside the event loop.
        bool gaveUp = false;
        QTimer::singleShot(0, Form1, [] { Form1->close(); });
        QTimer::singleShot(5000, qApp, [&gaveUp] {
            gaveUp = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!gaveUp);
    }

    // Minimising the main window minimises the program: the open secondary
    // windows go with it and come back with it; a hidden one stays hidden.
    void secondaryWindowsMinimiseAndComeBackWithTheMainWindow_data()
    {
        QTest::addColumn<bool>("previewOpen");
        QTest::addColumn<bool>("aboutOpen");
        QTest::newRow("both") << true << true;
        QTest::newRow("preview only") << true << false;
        QTest::newRow("about only") << false << true;
    }

    void secondaryWindowsMinimiseAndComeBackWithTheMainWindow()
    {
        QFETCH(bool, previewOpen);
        QFETCH(bool, aboutOpen);
        WindowSet windows;
        windows.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form2->setVisible(previewOpen);
        about->setVisible(aboutOpen);
        Form1->bsBusinessSkinForm1->minimize();
        QVERIFY(Form1->isMinimized());
        QCOMPARE(Form2->isVisible() && Form2->isMinimized(), previewOpen);
        QCOMPARE(about->isVisible() && about->isMinimized(), aboutOpen);
        QVERIFY(!Form2->isVisible() || Form2->isMinimized());
        QVERIFY(!about->isVisible() || about->isMinimized());

        Form1->showNormal();
        QCOMPARE(Form2->isVisible(), previewOpen);
        QCOMPARE(about->isVisible(), aboutOpen);
        QVERIFY(!Form2->isMinimized() && !about->isMinimized());
    }

    void destroyingTheSetClearsTheReferences()
    {
        {
            WindowSet windows;
        }
        QVERIFY(!Form1 && !Form2 && !about);
    }
};

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
