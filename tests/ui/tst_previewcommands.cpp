// SPDX-License-Identifier: MIT
// The preview's commands: the zoom keys, fitting and the full screen with the
// zoom and window state each leaves, the natural size restored to the pixel,
// the picture copied at its own resolution, the print dialog, and the
// picture's context menu listing them with their keys.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/look/SkinMenuStyle.h"
#include "ui/PrintingModule.h"
#include "ui/preview/PreviewZoom.h"
#include "ui/preview/ZoomIndicator.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

namespace {

PreviewView *scrollArea() { return WindowFixture::previewView(); }
QWidget *view() { return scrollArea()->viewport(); }

void openPreview(const QString &text) { WindowFixture::openPreview(text, true); }

int key(Qt::KeyboardModifiers modifiers, Qt::Key key) { return QKeyCombination(modifiers, key).toCombined(); }

void press(const QList<int> &keys)
{
    for (int combined : keys) {
        const QKeyCombination combination = QKeyCombination::fromCombined(combined);
        QTest::keyClick(Form2->windowHandle(), combination.key(), combination.keyboardModifiers());
    }
}

QList<int> times(int count, int combined) { return QList<int>(count, combined); }

const int ZoomIn = key(Qt::ControlModifier, Qt::Key_Plus);
const int ZoomOut = key(Qt::ControlModifier, Qt::Key_Minus);
const int NaturalSize = key(Qt::ControlModifier, Qt::Key_0);
const int Fit = key(Qt::NoModifier, Qt::Key_F);
const int FullScreen = key(Qt::NoModifier, Qt::Key_F11);
const int Escape = key(Qt::NoModifier, Qt::Key_Escape);

// Each key, then what the window system does about it (a new window state
// arrives as an event).
void pressAndSettle(const QList<int> &keys)
{
    for (int combined : keys) {
        if (!Form2->isVisible())
            return;
        press({combined});
        QCoreApplication::processEvents();
    }
}

// A window is compared by its pixels once the zoom shown for a moment has gone.
void waitForTheZoomToGo()
{
    ZoomIndicator *indicator = scrollArea()->zoomIndicator();
    indicator->setShownFor(std::chrono::milliseconds(1));
    if (indicator->isVisible())
        indicator->showZoom(Form2->Image1->zoom());
    QTRY_VERIFY(!indicator->isVisible());
}

QImage grabbed(QWidget *widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

class TestPreviewCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        PrintingModule::setFolderForTests(QStringLiteral(QUORVIK_PRINT_MODULE_FOLDER));
    }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // C65 (1324 x 933) in a window capped to the 1024 x 768 screen.
    void keysStepTheZoom_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("zoom");
        QTest::newRow("Ctrl+plus") << QList<int>{ZoomIn} << 1.5;
        QTest::newRow("Ctrl+=") << QList<int>{key(Qt::ControlModifier, Qt::Key_Equal)} << 1.5;
        QTest::newRow("Ctrl+keypad plus") << QList<int>{key(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)}
                                          << 1.5;
        QTest::newRow("Ctrl+minus") << QList<int>{ZoomOut} << 2.0 / 3;
        QTest::newRow("Ctrl+keypad minus")
            << QList<int>{key(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)} << 2.0 / 3;
        QTest::newRow("in four times") << times(4, ZoomIn) << 4.0;
        QTest::newRow("in past the top") << times(7, ZoomIn) << 8.0;
        QTest::newRow("out past the bottom") << times(6, ZoomOut) << 0.25;
        QTest::newRow("out and in") << QList<int>{ZoomOut, ZoomOut, ZoomIn} << 2.0 / 3;
        QTest::newRow("Ctrl+0 after zooming in") << QList<int>{ZoomIn, ZoomIn, key(Qt::ControlModifier, Qt::Key_0)}
                                                 << 1.0;
        QTest::newRow("Ctrl+0 after zooming out") << QList<int>{ZoomOut, key(Qt::ControlModifier, Qt::Key_0)} << 1.0;
    }

    void keysStepTheZoom()
    {
        QFETCH(QList<int>, keys);
        QFETCH(double, zoom);
        openPreview(QStringLiteral("C65"));
        const QRect window = Form2->geometry();
        press(keys);
        QCOMPARE(Form2->Image1->zoom(), zoom);
        QCOMPARE(Form2->Image1->size(), QSize(int(std::ceil(1324 * zoom - 1e-6)), int(std::ceil(933 * zoom - 1e-6))));
        // The window keeps its size and place; the scroll bars reach what
        // the scroll area now holds.
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->geometry(), window);
        QScrollBar *across = scrollArea()->horizontalScrollBar();
        QCOMPARE(across->maximum(), std::max(0, 16 + Form2->Image1->width() - view()->width()));
        QCOMPARE(across->isVisible(), across->maximum() > 0);
        // A screen reader hears the zoom a sighted user sees.
        QCOMPARE(Form2->Image1->accessibleName(),
                 zoom == 1.0 ? QStringLiteral("Test point picture, natural size")
                             : QStringLiteral("Test point picture, %1 %").arg(qRound(zoom * 100)));
    }

    // Fitting and the full screen, and the zoom keys from there. On the
    // 1024 x 768 screen C65's window is capped to the screen, its view
    // holding the picture and 16 x 29 pixels of controls; full screen, the
    // picture alone fills the width.
    void commandsLeaveTheirZoomAndWindowState_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("shown");
        const double windowFit = (1024.0 - 16) / 1324;
        const double screenFit = 1024.0 / 1324;
        const QString c65 = QStringLiteral("C65");
        QTest::newRow("F fits") << c65 << QList<int>{Fit} << windowFit << false << true;
        QTest::newRow("F again, natural size") << c65 << QList<int>{Fit, Fit} << 1.0 << false << true;
        QTest::newRow("Ctrl+0 after F") << c65 << QList<int>{Fit, NaturalSize} << 1.0 << false << true;
        QTest::newRow("Ctrl+plus from fitted") << c65 << QList<int>{Fit, ZoomIn} << 1.0 << false << true;
        QTest::newRow("Ctrl+minus from fitted") << c65 << QList<int>{Fit, ZoomOut} << 2.0 / 3 << false << true;
        QTest::newRow("F11, full screen fitted") << c65 << QList<int>{FullScreen} << screenFit << true << true;
        QTest::newRow("F11 again, back") << c65 << QList<int>{FullScreen, FullScreen} << 1.0 << false << true;
        QTest::newRow("Esc leaves full screen") << c65 << QList<int>{FullScreen, Escape} << 1.0 << false << true;
        QTest::newRow("Esc again closes") << c65 << QList<int>{FullScreen, Escape, Escape} << 1.0 << false << false;
        QTest::newRow("zoom in full screen") << c65 << QList<int>{FullScreen, ZoomIn, ZoomIn} << 1.5 << true << true;
        QTest::newRow("a zoom chosen there stays")
            << c65 << QList<int>{FullScreen, ZoomIn, ZoomIn, FullScreen} << 1.5 << false << true;
        QTest::newRow("F in full screen, natural size") << c65 << QList<int>{FullScreen, Fit} << 1.0 << true << true;
        QTest::newRow("fitted in the window, fitted again")
            << c65 << QList<int>{Fit, FullScreen, FullScreen} << windowFit << false << true;
        QTest::newRow("SL65 full screen, natural size")
            << QStringLiteral("SL65") << QList<int>{FullScreen} << 1.0 << true << true;
    }

    void commandsLeaveTheirZoomAndWindowState()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, keys);
        QFETCH(double, zoom);
        QFETCH(bool, fullScreen);
        QFETCH(bool, shown);
        openPreview(text);
        const QRect window = Form2->geometry();
        pressAndSettle(keys);
        QCOMPARE(Form2->isVisible(), shown);
        if (!shown)
            return;
        QCOMPARE(Form2->Image1->zoom(), zoom);
        QCOMPARE(Form2->isFullScreen(), fullScreen);
        QTRY_COMPARE(Form2->geometry(), fullScreen ? Form2->screen()->geometry() : window);
        if (!fullScreen) {
            // The controls are back around the picture.
            QCOMPARE(Form2->Image1->mapTo(scrollArea()->canvas(), QPoint()), QPoint(16, 29));
            return;
        }
        // The picture alone, in the middle of a dark ground.
        QTRY_COMPARE(scrollArea()->size(), Form2->size());
        const QRect picture(Form2->Image1->mapTo(Form2, QPoint()), Form2->Image1->size());
        if (picture.width() < Form2->width()) {
            const QPoint off = picture.center() - Form2->rect().center();
            QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                     qPrintable(QStringLiteral("off the middle by %1, %2").arg(off.x()).arg(off.y())));
        }
        waitForTheZoomToGo();
        const QColor ground = grabbed(Form2).pixelColor(Form2->width() / 2, 0);
        if (picture.top() > 0)
            QVERIFY2(ground.lightness() < 48, qPrintable(ground.name()));
    }

    // Back at the natural size the picture shows exactly as before zooming:
    // the picture for C65, which scrolls, the whole window for SL65.
    void naturalSizeKeyRestoresThePixels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("C65") << "C65";
        QTest::newRow("SL65") << "SL65";
    }

    void naturalSizeKeyRestoresThePixels()
    {
        QFETCH(QString, text);
        openPreview(text);
        const QImage picture = grabbed(Form2->Image1);
        const QImage window = grabbed(Form2);
        QCOMPARE(picture, WindowFixture::decoded(WindowFixture::entry(text).testPoint));
        press({ZoomIn, ZoomIn, ZoomIn});
        QVERIFY(grabbed(Form2->Image1) != picture);
        press({ZoomOut, ZoomOut, ZoomOut, ZoomOut, ZoomOut});
        QVERIFY(grabbed(Form2->Image1) != picture);
        press({key(Qt::ControlModifier, Qt::Key_0)});
        QCOMPARE(grabbed(Form2->Image1), picture);
        waitForTheZoomToGo();
        if (text == QLatin1String("SL65"))
            QCOMPARE(grabbed(Form2), window);
    }

    // Ctrl+C copies the picture at its own resolution, whatever the zoom.
    void copyPutsTheNaturalPictureOnTheClipboard_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::newRow("natural size") << QList<int>{};
        QTest::newRow("400 %") << times(4, ZoomIn);
        QTest::newRow("25 %") << times(4, ZoomOut);
    }

    void copyPutsTheNaturalPictureOnTheClipboard()
    {
        QFETCH(QList<int>, before);
        openPreview(QStringLiteral("C65"));
        press(before);
        QGuiApplication::clipboard()->clear();
        press({key(Qt::ControlModifier, Qt::Key_C)});
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QVERIFY(copied->formats().contains(QStringLiteral("image/png")));
        const QImage png = QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG");
        QCOMPARE(png.size(), QSize(1324, 933));
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 WindowFixture::decoded(WindowFixture::entry(QStringLiteral("C65")).testPoint));
        QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), QSize(1324, 933));
    }

    // The right button over the picture opens its menu, drawn like the
    // system menu, and the preview stays open; its entries do what the keys
    // do.
    void rightClickOpensTheMenuAndKeepsThePreview_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("in a window") << false;
        QTest::newRow("full screen") << true;
    }

    void rightClickOpensTheMenuAndKeepsThePreview()
    {
        QFETCH(bool, fullScreen);
        openPreview(QStringLiteral("C65"));
        if (fullScreen)
            pressAndSettle({FullScreen});
        // Through the window, which makes the context menu request.
        QTest::mouseClick(Form2->windowHandle(), Qt::RightButton, {}, Form2->Image1->mapTo(Form2, QPoint(200, 150)));
        QMenu *menu = Form2->pictureMenu();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(Form2->isVisible());
        QVERIFY(qobject_cast<SkinMenuStyle *>(menu->style()));
        QStringList entries;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text() + QLatin1Char('\t') + action->shortcut().toString();
        }
        QCOMPARE(entries, QStringList({"&Copy picture\tCtrl+C", "&Print...\tCtrl+P", "Zoom &in\tCtrl++",
                                       "Zoom &out\tCtrl+-", "&Natural size\tCtrl+0", "&Fit to window\tF",
                                       "Full &screen\tF11"}));
        const QList<QAction *> actions = menu->actions();
        const auto zoomIn = std::find_if(actions.begin(), actions.end(),
                                         [](const QAction *action) { return action->text() == "Zoom &in"; });
        (*zoomIn)->trigger();
        menu->close();
        QCOMPARE(Form2->Image1->zoom(), fullScreen ? 1.0 : 1.5);
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->isFullScreen(), fullScreen);
    }

    // Closed zoomed, fitted or full screen, by Esc or a click, the next
    // showing is a window at the natural size, in its last place.
    void eachShowingStartsAtNaturalSize_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("zoomed, Esc") << (times(4, ZoomIn) << Escape);
        QTest::newRow("fitted, Esc") << QList<int>{Fit, Escape};
        QTest::newRow("full screen, click") << QList<int>{FullScreen};
    }

    void eachShowingStartsAtNaturalSize()
    {
        QFETCH(QList<int>, keys);
        openPreview(QStringLiteral("C65"));
        const QRect window = Form2->geometry();
        pressAndSettle(keys);
        if (Form2->isVisible())
            QTest::mouseClick(Form2->Image1, Qt::LeftButton, {}, Form2->Image1->rect().center());
        QVERIFY(!Form2->isVisible());
        openPreview(QStringLiteral("C65"));
        QCOMPARE(Form2->Image1->zoom(), 1.0);
        QCOMPARE(Form2->Image1->size(), QSize(1324, 933));
        QVERIFY(!Form2->isFullScreen());
        QCOMPARE(Form2->geometry(), window);
        QCOMPARE(Form2->Image1->mapTo(scrollArea()->canvas(), QPoint()), QPoint(16, 29));
    }

    // Ctrl+P opens the system's print dialog over the preview; cancelled, it
    // leaves the preview unchanged.
    void printOpensThePrintDialog()
    {
        openPreview(QStringLiteral("C65"));
        QString opened;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(modal->metaObject()->className());
                QMetaObject::invokeMethod(modal, "reject");
                poll.stop();
            }
        });
        poll.start();
        press({key(Qt::ControlModifier, Qt::Key_P)});
        QCOMPARE(opened, QStringLiteral("QPrintDialog"));
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->Image1->zoom(), 1.0);
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestPreviewCommands)
#include "tst_previewcommands.moc"
