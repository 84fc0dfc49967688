// SPDX-License-Identifier: MIT
// The preview's commands: the zoom keys, fitting and the full screen with the
// zoom and window state each leaves, the natural size restored to the pixel,
// the picture copied at its own resolution, the print dialog, the picture's
// context menu listing them with their keys, and the test point: gone to and
// back by its key, and in sight when a capped preview opens.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/look/SkinMenuStyle.h"
#include "ui/CataloguePicture.h"
#include "ui/PrintingModule.h"
#include "ui/preview/PreviewZoom.h"
#include "ui/preview/TestPointMark.h"
#include "ui/preview/ZoomIndicator.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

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

QPoint scrollPlace(const PreviewView *view)
{
    return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
}

// Where the middle of a picture pixel shows in the view.
QPointF inView(const TForm2 &preview, const PreviewView *view, QPoint pixel)
{
    return QPointF(preview.Image1->mapTo(view->viewport(), QPoint()))
           + (QPointF(pixel) + QPointF(0.5, 0.5)) * preview.Image1->zoom();
}

QAction *menuAction(const TForm2 &preview, const QString &text)
{
    for (QAction *action : preview.pictureMenu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

const QString TestPointAction = QStringLiteral("Go to &test point");
const QPoint NoPlace(-1, -1);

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
                                       "Go to &test point\tT", "Full &screen\tF11"}));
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

    // T on C65's board (a window capped to the 1024 x 768 screen) with the
    // test point at a place of the table: the point comes to the middle of
    // the view, or as near as the scroll bars reach at the picture's edge,
    // at the readable zoom, ringed for a moment and named to a reader; T
    // again returns to the zoom and scroll place from before. Without a
    // place the command is disabled and T does nothing.
    void testPointKeyGoesThereAndBack_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QPoint>("ground");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<double>("zoom");
        const QPoint c65(379, 688);
        const QPoint c65Ground(399, 592);
        QTest::newRow("inside, its ground in reach at 300 %") << c65 << c65Ground << QList<int>{} << 3.0;
        QTest::newRow("inside, from 150 %") << c65 << c65Ground << QList<int>{ZoomIn} << 3.0;
        QTest::newRow("inside, from fitted") << c65 << c65Ground << QList<int>{Fit} << 3.0;
        QTest::newRow("inside, full screen") << c65 << c65Ground << QList<int>{FullScreen} << 3.0;
        QTest::newRow("top-left corner, no ground") << QPoint(0, 0) << NoPlace << QList<int>{} << 2.0;
        QTest::newRow("bottom-right corner, ground close by")
            << QPoint(1323, 932) << QPoint(1303, 912) << QList<int>{} << 4.0;
        QTest::newRow("no test point") << NoPlace << NoPlace << QList<int>{} << 1.0;
    }

    void testPointKeyGoesThereAndBack()
    {
        QFETCH(QPoint, place);
        QFETCH(QPoint, ground);
        QFETCH(QList<int>, before);
        QFETCH(double, zoom);
        const bool hasPlace = place != NoPlace;
        ShownEntry shown{QStringLiteral("SIEMENS C65"), pictureOf(WindowFixture::entry(QStringLiteral("C65")).testPoint)};
        if (hasPlace)
            shown.testPoint = place;
        if (ground != NoPlace)
            shown.ground = ground;
        TForm2 preview(Form1->bsSkinData1, [&] { return shown; });
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        preview.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&preview));
        const auto pressHere = [&](int combined) {
            const QKeyCombination combination = QKeyCombination::fromCombined(combined);
            QTest::keyClick(preview.windowHandle(), combination.key(), combination.keyboardModifiers());
            QCoreApplication::processEvents();
        };
        for (int combined : before)
            pressHere(combined);
        const auto *view = preview.findChild<PreviewView *>();
        const double zoomBefore = preview.Image1->zoom();
        const QPoint scrollBefore = scrollPlace(view);
        QCOMPARE(menuAction(preview, TestPointAction)->isEnabled(), hasPlace);

        pressHere(key(Qt::NoModifier, Qt::Key_T));
        QCOMPARE(preview.Image1->zoom(), hasPlace ? zoom : zoomBefore);
        if (!hasPlace) {
            QCOMPARE(scrollPlace(view), scrollBefore);
            QVERIFY(!view->testPointMark()->isVisible());
            return;
        }
        const QRectF seen(view->viewport()->rect());
        const QPointF at = inView(preview, view, place);
        QVERIFY2(seen.contains(at), qPrintable(QStringLiteral("at %1, %2").arg(at.x()).arg(at.y())));
        // In the middle along each axis whose scroll bar stops short of its ends.
        const QPointF off = at - seen.center();
        const QScrollBar *across = view->horizontalScrollBar();
        const QScrollBar *down = view->verticalScrollBar();
        if (across->value() > across->minimum() && across->value() < across->maximum())
            QVERIFY2(std::abs(off.x()) <= 1, qPrintable(QString::number(off.x())));
        if (down->value() > down->minimum() && down->value() < down->maximum())
            QVERIFY2(std::abs(off.y()) <= 1, qPrintable(QString::number(off.y())));
        TestPointMark *mark = view->testPointMark();
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->centreInView(), at);
        const QString percent = QStringLiteral("%1 %").arg(qRound(zoom * 100));
        QCOMPARE(view->zoomIndicator()->text(), QStringLiteral("Test point, ") + percent);
        QCOMPARE(preview.Image1->accessibleName(), QStringLiteral("Test point picture, at the test point, ") + percent);

        pressHere(key(Qt::NoModifier, Qt::Key_T));
        QCOMPARE(preview.Image1->zoom(), zoomBefore);
        QCOMPARE(scrollPlace(view), scrollBefore);
        QVERIFY(!mark->isVisible());
        QVERIFY(!preview.Image1->accessibleName().contains(QStringLiteral("at the test point")));
        // Away from the test point, T goes there again.
        pressHere(ZoomOut);
        pressHere(key(Qt::NoModifier, Qt::Key_T));
        QCOMPARE(preview.Image1->zoom(), zoom);
        // The ring stays on the point as the view scrolls, in a window and
        // presented alike.
        const QPoint scrolledFrom = scrollPlace(view);
        pressHere(key(Qt::NoModifier, Qt::Key_Up));
        pressHere(key(Qt::NoModifier, Qt::Key_Left));
        if (scrollPlace(view) != scrolledFrom)
            QCOMPARE(mark->geometry().center(), mark->centreInView().toPoint());
    }

    // A picture larger than its window opens scrolled no further than it
    // takes to show its test point with room around it; one that fits, or
    // has no test point, opens at its top left.
    void firstScrollPlaceShowsTheTestPoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("C65, capped") << QStringLiteral("C65") << true;
        QTest::newRow("SL65, whole") << QStringLiteral("SL65") << false;
        QTest::newRow("X65-Cable, no test point") << QStringLiteral("X65-Cable") << false;
    }

    void firstScrollPlaceShowsTheTestPoint()
    {
        QFETCH(QString, text);
        QFETCH(bool, scrolled);
        // A showing before, scrolled to the far end, leaves no trace.
        openPreview(text);
        scrollArea()->horizontalScrollBar()->setValue(scrollArea()->horizontalScrollBar()->maximum());
        scrollArea()->verticalScrollBar()->setValue(scrollArea()->verticalScrollBar()->maximum());
        Form2->close();
        openPreview(text);
        const QPoint scroll = scrollPlace(scrollArea());
        const std::optional<QPoint> place = WindowFixture::entry(text).testPointPlace;
        QCOMPARE(menuAction(*Form2, TestPointAction)->isEnabled(), place.has_value());
        QCOMPARE(scroll.y() > 0, scrolled);
        if (!place) {
            QCOMPARE(scroll, QPoint(0, 0));
            return;
        }
        QCOMPARE(scroll.x(), 0);
        // In sight with room to spare, and no further down than that takes.
        const int room = int(std::floor(view()->height() - inView(*Form2, scrollArea(), *place).y()));
        QVERIFY2(room >= 64, qPrintable(QString::number(room)));
        if (scrolled)
            QVERIFY2(room < 66, qPrintable(QString::number(room)));
    }

    // The ring lies over the picture, not in it: the picture copied or
    // handed to the printer while it shows is the picture as it is.
    void testPointRingIsNotInTheCopyOrThePrint()
    {
        openPreview(QStringLiteral("C65"));
        const QImage picture = WindowFixture::decoded(WindowFixture::entry(QStringLiteral("C65")).testPoint);
        press({key(Qt::NoModifier, Qt::Key_T)});
        TestPointMark *mark = scrollArea()->testPointMark();
        QVERIFY(mark->isVisible());
        // The ring is on the screen.
        const QImage shown = grabbed(Form2);
        const QPoint ringTop = (mark->centreInView() - QPointF(0, TestPointMark::Radius)).toPoint();
        QCOMPARE(shown.pixelColor(view()->mapTo(Form2, ringTop)), TestPointMark::RingColour);
        QGuiApplication::clipboard()->clear();
        press({key(Qt::ControlModifier, Qt::Key_C)});
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG").convertToFormat(QImage::Format_RGB32),
                 picture);
        // What Print hands the printer.
        QCOMPARE(Form2->Image1->picture().image().convertToFormat(QImage::Format_RGB32), picture);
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
