// SPDX-License-Identifier: MIT
// The preview and the about window need nothing of the main window but what
// they are given: each can be built and used with no window set at all.
#include "catalogue/Catalogue.h"
#include "toolkit/base/Fonts.h"
#include "toolkit/controls/TbsSkinButton.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/look/TbsCompressedStoredSkin.h"
#include "toolkit/look/TbsSkinData.h"
#include "toolkit/pictures/PictureDecoder.h"
#include "ui/look/StoredLook.h"
#include "ui/abt.h"
#include "ui/CataloguePicture.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include "EncodedImage.h"

#include <QTest>

class TestWindowsAlone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        QVERIFY(!Form1 && !Form2 && !about);
        QVERIFY(m_stored.setStoredSkinFromResource(StoredLook::Resource));
        m_skinData.setCompressedStoredSkin(&m_stored);
    }

    void previewShowsWhatItIsGivenWhenShown()
    {
        const ModelEntry &sl65 = *Catalogue::findByText("SL65");
        ShownEntry shown{QStringLiteral("SIEMENS SL65"), pictureOf(sl65.testPoint)};
        TForm2 preview(&m_skinData, [&] { return shown; });

        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(preview.windowTitle(), QStringLiteral("Rera Viradi Preview    [SIEMENS SL65 ]"));
        QCOMPARE(preview.Image1->size(), sl65.testPoint.naturalSize);

        // What it is given is read at the next showing, not while it is up.
        shown.title = QStringLiteral("SIEMENS C65");
        preview.Image1MouseMove();
        QCOMPARE(preview.Image1->toolTip(), QStringLiteral("SIEMENS SL65 [ Click to Close ]"));
        preview.hide();
        preview.show();
        QCOMPARE(preview.windowTitle(), QStringLiteral("Rera Viradi Preview    [SIEMENS C65 ]"));
    }

    void previewLetsGoOfAPhotographWhileHidden()
    {
        QImage photograph(1600, 1000, QImage::Format_RGB32);
        photograph.fill(qRgb(30, 120, 200));
        static const QByteArray jpeg = encodedImage(photograph, "JPEG");
        const QImage readyCopy = PictureDecoder::decodeReduced(jpeg, QSize(400, 250));
        // The main window's picture: the preview is given a copy of it.
        const Picture mainWindows(jpeg, photograph.size(), nullptr, {readyCopy});
        TForm2 preview(&m_skinData, [&] { return ShownEntry{QStringLiteral("Own photograph"), mainWindows}; });

        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTRY_VERIFY(mainWindows.isDecoded());
        preview.hide();
        QVERIFY(!mainWindows.isDecoded());
        // Shown again, it comes at once from the ready copy and sharp soon after.
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTRY_VERIFY(mainWindows.isDecoded());
        QCOMPARE(preview.Image1->picture().image().size(), QSize(1600, 1000));
    }

    void aboutWindowDrawsWithTheStoredSkinItIsGiven()
    {
        Tabout window(&m_stored);
        QCOMPARE(window.bsSkinData1->compressedStoredSkin(), &m_stored);
        QVERIFY(!window.bsSkinData1->isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.geometry(), QRect(345, 289, 334, 190));
        window.activateWindow();
        QTRY_VERIFY(window.bsSkinButton1->hasFocus());
        QTest::keyClick(window.bsSkinButton1, Qt::Key_Return);
        QTRY_VERIFY(!window.isVisible());
    }

private:
    TbsCompressedStoredSkin m_stored;
    TbsSkinData m_skinData;
};

QTEST_MAIN(TestWindowsAlone)
#include "tst_windowsalone.moc"
