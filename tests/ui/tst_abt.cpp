// SPDX-License-Identifier: MIT
// The about window: frameless, on top, translucent, centred on the desktop
// on its first showing; its labels, icons and the OK button that hides it.
#include "WindowFixture.h"

#include "ui/ProgramIdentity.h"
#include "toolkit/base/Fonts.h"
#include "toolkit/controls/TbsSkinButton.h"
#include "toolkit/controls/TbsSkinPanel.h"
#include "toolkit/controls/TbsSkinStdLabel.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TsLabel.h"
#include "ui/ContactDetails.h"

#include <QTest>

namespace {

// Opens the about window the way a user does, through the main window's button, and returns only
// once the OK button has the keyboard focus. Tests that send keys to that button depend on this
// wait, because showing and activating a window are finished by the event loop.
void openAbout()
{
    QTest::mouseClick(Form1->bsSkinButton1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    about->activateWindow();
    QTRY_VERIFY(about->bsSkinButton1->hasFocus());
}

} // namespace

// Each private slot is a test run by Qt Test, and a slot named with the suffix _data fills the
// table for its namesake, which then runs once per row. Every run gets its own window set from
// init(), so no test sees a window already shown, moved or closed by another.
class TestAbt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    // Runs before every test and every data row, which is what makes "first showing" and "not
    // decoded yet" checkable in any order.
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    // Destroys the windows before the next init() builds new ones. Without it, the assignment in
    // init() would construct the second set while the first still existed.
    void cleanup() { m_fixture.reset(); }

    void firstShowingIsCentredOnTheDesktop()
    {
        openAbout();
        // The place follows from a desktop of 1024 x 768: (1024 - 334) / 2 = 345 across and (768 -
        // 190) / 2 = 289 down. Another screen size needs other numbers.
        QCOMPARE(about->geometry(), QRect(345, 289, 334, 190));
        QCOMPARE(about->frameGeometry(), about->geometry());
    }

    void laterShowingsStayWhereItWas()
    {
        openAbout();
        // A place far from the centre, so centring again on the second showing would be noticed.
        about->move(10, 20);
        about->close();
        openAbout();
        QCOMPARE(about->pos(), QPoint(10, 20));
    }

    void isFramelessOnTopAndTranslucentOnEveryShowing()
    {
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        openAbout();
        QCOMPARE(about->windowOpacity(), 200 / 255.0);
        about->close();
        // Spoils the opacity while the window is hidden. The second check then passes only if
        // showing the window sets it again, not merely because the first value was kept.
        about->setWindowOpacity(1.0);
        openAbout();
        QCOMPARE(about->windowOpacity(), 200 / 255.0);
    }

    void labelsReadTheirTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("contact");
        // The heading is the one row with contact false, so it is expected underlined and not
        // bold; the four rows below it are the reverse.
        QTest::newRow("contact") << "sLabel3" << QPoint(8, 39) << "Contact :" << false;
        QTest::newRow("e-mail") << "sLabel4" << QPoint(9, 59) << "E-mail : " + ContactDetails::Email << true;
        QTest::newRow("icq") << "sLabel5" << QPoint(45, 87) << "  ICQ :  " + ContactDetails::Icq << true;
        QTest::newRow("msn") << "sLabel7" << QPoint(49, 122) << "Msn : " + ContactDetails::Messenger << true;
        QTest::newRow("sms") << "sLabel6" << QPoint(49, 152) << "SMS : " + ContactDetails::Phone << true;
    }

    // Each label keeps its left and top, takes its text's size and sits on an
    // opaque button-face box; the contact lines are blue and bold.
    void labelsReadTheirTexts()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        QFETCH(bool, contact);
        const auto *label = about->findChild<TsLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->parentWidget(), about->bsSkinPanel1);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), place);
        about->show();
        const QFontMetrics metrics(label->font());
        // The advance width counts leading and trailing spaces too, so the blanks in the ICQ line
        // are part of the expected width.
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(text), metrics.height()));
        QCOMPARE(label->font().bold(), contact);
        QCOMPARE(label->font().underline(), !contact);
        const QImage grabbed = const_cast<TsLabel *>(label)->grab().toImage();
        if (contact) {
            // Counts only pure blue pixels; the blended edges of smoothed glyphs do not match,
            // hence a low threshold instead of an exact count.
            int blue = 0;
            for (int y = 0; y < grabbed.height(); ++y)
                for (int x = 0; x < grabbed.width(); ++x)
                    blue += grabbed.pixel(x, y) == qRgb(0, 0, 255);
            QVERIFY2(blue > 20, "contact lines are drawn in blue");
        }
        const QColor face = about->palette().color(QPalette::Button);
        // The top right corner stands for the background: it has the button-face colour only if
        // the label fills its whole box.
        QCOMPARE(QColor(grabbed.pixel(grabbed.width() - 1, 0)), face);
    }

    // The domain example.com is reserved for documentation, and 555 01xx numbers are set aside for
    // fiction.
    void contactValuesReachNoOne()
    {
        QVERIFY(ContactDetails::Email.endsWith(QLatin1String("@example.com")));
        QVERIFY(ContactDetails::Messenger.endsWith(QLatin1String("@example.com")));
        QVERIFY(ContactDetails::Phone.contains(QLatin1String("555 01")));
    }

    void panelTitleAndButtonAreAtTheirPlaces()
    {
        QCOMPARE(about->bsSkinPanel1->geometry(), QRect(4, 5, 324, 176));
        QCOMPARE(about->bsSkinStdLabel1->geometry(), QRect(32, 8, 254, 13));
        QCOMPARE(about->bsSkinStdLabel1->text(),
                 QStringLiteral("Quorvik X6x/X7x v%1 By TALORVEK").arg(ProgramIdentity::Version));
        QVERIFY(about->bsSkinStdLabel1->font().bold());
        QCOMPARE(about->bsSkinButton1->pos(), QPoint(232, 149));
        QCOMPARE(about->bsSkinButton1->width(), 79);
        QCOMPARE(about->bsSkinButton1->text(), QStringLiteral("OK"));
    }

    void iconsShowTheImageThatFitsTheirArea_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Catalogue::Decoration>("role");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("size");
        // The image must fit inside the area: 24 x 24 goes into 30 x 28 here, and 32 x 32 into 34
        // x 32 in the next row.
        QTest::newRow("ICQ") << "Image1" << Catalogue::Decoration::FirstMessenger
                             << QRect(10, 80, 30, 28) << QSize(24, 24);
        QTest::newRow("messenger") << "Image2" << Catalogue::Decoration::SecondMessenger
                                   << QRect(8, 115, 34, 32) << QSize(32, 32);
    }

    // The best-fitting image of each icon, drawn unscaled from the top-left;
    // decoded when the window is first shown, not before.
    void iconsShowTheImageThatFitsTheirArea()
    {
        QFETCH(QString, name);
        QFETCH(Catalogue::Decoration, role);
        QFETCH(QRect, geometry);
        QFETCH(QSize, size);
        auto *image = about->findChild<TImage *>(name);
        QVERIFY2(image, qPrintable(name));
        QCOMPARE(image->geometry(), geometry);
        QVERIFY(!image->stretch());
        QCOMPARE(image->picture().size(), size);
        // Must come before openAbout(), which triggers the decoding. The size check above shows
        // that the size is known without it.
        QVERIFY(!image->picture().isDecoded());

        openAbout();
        QTRY_VERIFY(image->picture().isDecoded());
        const QImage icon = PictureDecoder::decodeIconFitting(Catalogue::decoration(role).bytes,
                                                              geometry.size());
        QCOMPARE(image->picture().image(), icon);
        QVERIFY(icon.hasAlphaChannel());

        // Every opaque pixel of the icon is on screen at its place.
        const QImage grabbed = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb pixel = icon.pixel(x, y);
                // Partly transparent pixels blend with what lies behind them, so only those with
                // full alpha have a predictable colour on screen.
                if (qAlpha(pixel) != 255)
                    continue;
                ++opaque;
                QCOMPARE(grabbed.pixel(x, y), pixel);
            }
        // Keeps the loop from passing with next to nothing compared: a 24 x 24 icon needs more
        // than 144 opaque pixels, a 32 x 32 one more than 256.
        QVERIFY(opaque > icon.width() * icon.height() / 4);
    }

    void okEnterAndSpaceHideIt_data()
    {
        QTest::addColumn<int>("key");
        // Key 0 stands for a mouse click instead of a key press.
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void okEnterAndSpaceHideIt()
    {
        QFETCH(int, key);
        openAbout();
        if (key == 0)
            QTest::mouseClick(about->bsSkinButton1, Qt::LeftButton);
        else
            QTest::keyClick(about->bsSkinButton1, Qt::Key(key));
        // Checked without waiting, so the window has to hide while the click or key is being
        // handled.
        QVERIFY(!about->isVisible());
        QVERIFY(Form1->isVisible());
    }

    // Alt+F4 in the about window hides it; the program goes on.
    void altF4HidesItAndLeavesTheMainWindowOpen()
    {
        openAbout();
        // Sent to the window handle and not to the button, so the key arrives as one from the
        // window system would. The handle is there because openAbout() has already shown the
        // window.
        QTest::keyClick(about->windowHandle(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!about->isVisible());
        QVERIFY(Form1->isVisible());
    }

    void spaceActsOnRelease()
    {
        openAbout();
        // Press and release are sent apart, since keyClick() would do both at once and hide which
        // of them acts.
        QTest::keyPress(about->bsSkinButton1, Qt::Key_Space);
        QVERIFY(about->isVisible());
        QTest::keyRelease(about->bsSkinButton1, Qt::Key_Space);
        QVERIFY(!about->isVisible());
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestAbt)
#include "tst_abt.moc"
