// SPDX-License-Identifier: MIT
// The preview's picture view on its own: the canvas follows the picture,
// Ctrl+wheel and a pinch zoom about the pointer, dragging pans at every zoom
// (and a short wobble is still a click), the navigation keys scroll, the
// picture fits the view, each zoom shows for a moment, and the picture is
// presented alone.
#include "catalogue/Catalogue.h"
#include "ui/preview/PreviewPicture.h"
#include "ui/preview/PreviewView.h"
#include "ui/preview/PreviewZoom.h"
#include "ui/preview/ZoomIndicator.h"

#include <QNativeGestureEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// C65's board, 1324 x 933, in a view smaller than it: both bars show.
const QSize ViewSize(1000, 700);
const QPoint PanelPlace(8, 24);
const QPoint PicturePlace(8, 5);

struct ViewFixture
{
    std::unique_ptr<PreviewView> view = std::make_unique<PreviewView>();
    QWidget *panel = new QWidget(view->canvas());
    PreviewPicture *picture = new PreviewPicture(panel);

    explicit ViewFixture(const char *model = "C65", QSize viewSize = ViewSize)
    {
        panel->move(PanelPlace);
        picture->move(PicturePlace);
        view->setPicture(picture);
        const PictureAsset &board = Catalogue::findByText(model)->testPoint;
        picture->showAtNaturalSize(Picture(board.bytes, board.naturalSize));
        view->fitCanvasToPicture();
        view->resize(viewSize);
        view->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(view.get());
    }

    QWidget *viewport() const { return view->viewport(); }

    // The picture's point, in picture pixels, under the middle of a pixel of
    // the view.
    QPointF picturePointAt(QPoint inView) const
    {
        return picture->picturePointAt(picture->mapFrom(viewport(), QPointF(inView) + QPointF(0.5, 0.5)));
    }

    void zoomInTimes(int count) const
    {
        for (int step = 0; step < count; ++step)
            view->zoomIn();
    }
};

} // namespace

class TestPreviewView : public QObject
{
    Q_OBJECT

private slots:
    // Every control between the picture and the canvas holds the picture
    // where it lies, at every zoom.
    void canvasFollowsThePicture_data()
    {
        QTest::addColumn<int>("stepsIn");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("natural size") << 0 << QSize(1324, 933);
        QTest::newRow("150 %") << 1 << QSize(1986, 1400);
        QTest::newRow("200 %") << 2 << QSize(2648, 1866);
    }

    void canvasFollowsThePicture()
    {
        QFETCH(int, stepsIn);
        QFETCH(QSize, pictureSize);
        ViewFixture f;
        f.zoomInTimes(stepsIn);
        QCOMPARE(f.picture->size(), pictureSize);
        QCOMPARE(f.panel->size(), pictureSize + QSize(PicturePlace.x(), PicturePlace.y()));
        QCOMPARE(f.view->canvas()->size(), f.panel->size() + QSize(PanelPlace.x(), PanelPlace.y()));
        QCOMPARE(f.view->horizontalScrollBar()->maximum(), f.view->canvas()->width() - f.viewport()->width());
    }

    // The picture's point under the pointer stays under it, to the pixel of
    // the view; the plain wheel scrolls instead.
    void pointUnderThePointerStays_data()
    {
        QTest::addColumn<QString>("by");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("zoom");
        QTest::newRow("Ctrl+wheel in") << "wheel" << 0 << 1 << 1.5;
        QTest::newRow("Ctrl+wheel in two notches") << "wheel" << 0 << 2 << 2.0;
        QTest::newRow("Ctrl+wheel out") << "wheel" << 3 << -1 << 2.0;
        QTest::newRow("plain wheel") << "plain wheel" << 0 << 1 << 1.0;
        QTest::newRow("pinch in") << "pinch" << 0 << 1 << 1.5;
        QTest::newRow("pinch out") << "pinch" << 3 << -1 << 2.0;
    }

    void pointUnderThePointerStays()
    {
        QFETCH(QString, by);
        QFETCH(int, before);
        QFETCH(int, steps);
        QFETCH(double, zoom);
        ViewFixture f;
        f.zoomInTimes(before);
        // Half way, so the scroll bars can keep the point in both directions.
        for (QScrollBar *bar : {f.view->horizontalScrollBar(), f.view->verticalScrollBar()})
            bar->setValue(bar->maximum() / 2);
        const QPoint pointer(300, 200); // in the view
        const QPointF point = f.picturePointAt(pointer);
        QWidget *under = f.viewport()->childAt(pointer);
        QCOMPARE(under, f.picture);
        const QPointF local = under->mapFrom(f.viewport(), QPointF(pointer));
        const QPointF global = under->mapToGlobal(local);
        if (by.endsWith(QLatin1String("wheel"))) {
            const Qt::KeyboardModifiers modifiers = by == QLatin1String("wheel") ? Qt::ControlModifier : Qt::NoModifier;
            QWheelEvent wheel(local, global, QPoint(), QPoint(0, steps * QWheelEvent::DefaultDeltasPerStep),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(under, &wheel);
        } else {
            const QPointingDevice *touchpad = QPointingDevice::primaryPointingDevice();
            const auto gesture = [&](Qt::NativeGestureType type, double value) {
                QNativeGestureEvent event(type, touchpad, 2, local, local, global, value, QPointF());
                QApplication::sendEvent(under, &event);
            };
            gesture(Qt::BeginNativeGesture, 0);
            // The fingers part or close a little at a time.
            const double each = steps > 0 ? 0.05 : -0.05;
            double grown = 1;
            while (steps > 0 ? grown < PreviewZoom::PinchStep : grown > 1 / PreviewZoom::PinchStep) {
                gesture(Qt::ZoomNativeGesture, each);
                grown *= 1 + each;
            }
            gesture(Qt::EndNativeGesture, 0);
        }
        QCOMPARE(f.picture->zoom(), zoom);
        if (by == QLatin1String("plain wheel"))
            return;
        const QPointF moved = (f.picturePointAt(pointer) - point) * zoom;
        QVERIFY2(std::abs(moved.x()) <= 1 && std::abs(moved.y()) <= 1,
                 qPrintable(QStringLiteral("moved by %1, %2").arg(moved.x()).arg(moved.y())));
    }

    // Dragging the picture moves it like the scroll bars do, at every zoom;
    // a drag is not a click, a shorter wobble still is one.
    void draggingPansAtEveryZoom_data()
    {
        QTest::addColumn<int>("stepsIn");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<bool>("clicks");
        const int far = QApplication::startDragDistance() + 1;
        QTest::newRow("natural size") << 0 << QPoint(-120, -90) << false;
        QTest::newRow("150 %") << 1 << QPoint(-120, -90) << false;
        QTest::newRow("800 %") << 6 << QPoint(-120, -90) << false;
        QTest::newRow("just past the drag distance") << 0 << QPoint(-far, 0) << false;
        QTest::newRow("within the drag distance") << 0 << QPoint(-far + 2, 0) << true;
    }

    void draggingPansAtEveryZoom()
    {
        QFETCH(int, stepsIn);
        QFETCH(QPoint, drag);
        QFETCH(bool, clicks);
        ViewFixture f;
        f.zoomInTimes(stepsIn);
        QScrollBar *across = f.view->horizontalScrollBar();
        QScrollBar *down = f.view->verticalScrollBar();
        across->setValue(50);
        down->setValue(50);
        QSignalSpy clicked(f.picture, &TImage::clicked);
        const QPoint from = f.viewport()->mapToGlobal(QPoint(500, 400));
        PreviewPicture *picture = f.picture;
        const auto send = [picture](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
            QMouseEvent event(type, picture->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(picture, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, from + drag / 2, Qt::LeftButton);
        send(QEvent::MouseMove, from + drag, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + drag, Qt::NoButton);
        QCOMPARE(clicked.count(), clicks ? 1 : 0);
        if (clicks)
            return;
        QCOMPARE(across->value(), 50 - drag.x());
        QCOMPARE(down->value(), 50 - drag.y());
    }

    // Only a press and release both on the background, where no control
    // lies, is a background click; the picture's own clicks are its own.
    void backgroundClicks_data()
    {
        QTest::addColumn<QString>("pressOn");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("releaseAt"); // in the pressed widget's coordinates
        QTest::addColumn<bool>("clicked");
        QTest::newRow("background") << "canvas" << QPoint(3, 3) << QPoint(3, 3) << true;
        QTest::newRow("panel strip left") << "panel" << QPoint(3, 40) << QPoint(3, 40) << false;
        QTest::newRow("panel strip top") << "panel" << QPoint(40, 2) << QPoint(40, 2) << false;
        QTest::newRow("background, released on the picture") << "canvas" << QPoint(3, 3) << QPoint(40, 50) << false;
        QTest::newRow("picture, released on the background") << "picture" << QPoint(20, 20) << QPoint(-13, -26)
                                                            << false;
        QTest::newRow("picture, released on the panel strip") << "picture" << QPoint(20, 20) << QPoint(-4, 20)
                                                             << false;
    }

    void backgroundClicks()
    {
        QFETCH(QString, pressOn);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(bool, clicked);
        ViewFixture f;
        QSignalSpy background(f.view.get(), &PreviewView::backgroundClicked);
        QWidget *target = pressOn == QLatin1String("canvas") ? f.view->canvas()
                          : pressOn == QLatin1String("panel")  ? f.panel
                                                               : static_cast<QWidget *>(f.picture);
        // The pressed widget holds the pointer until the release, wherever
        // the release happens.
        QTest::mousePress(target, Qt::LeftButton, {}, pressAt);
        QTest::mouseRelease(target, Qt::LeftButton, {}, releaseAt);
        QCOMPARE(background.count(), clicked ? 1 : 0);
    }

    void navigationKeysScroll_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QPoint>("scrolled"); // in lines, from the middle of both bars
        const int line = 1;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << true << QPoint(line, 0);
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << true << QPoint(-line, 0);
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << true << QPoint(0, line);
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << true << QPoint(0, -line);
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << false << QPoint();
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << false << QPoint();
    }

    void navigationKeysScroll()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, taken);
        QFETCH(QPoint, scrolled);
        ViewFixture f;
        QScrollBar *across = f.view->horizontalScrollBar();
        QScrollBar *down = f.view->verticalScrollBar();
        const QPoint middle(across->maximum() / 2, down->maximum() / 2);
        across->setValue(middle.x());
        down->setValue(middle.y());
        const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.view->scrollByKey(&press), taken);
        const QPoint lines(scrolled.x() * across->singleStep(), scrolled.y() * down->singleStep());
        QCOMPARE(QPoint(across->value(), down->value()), middle + lines);
    }

    // The whole canvas shows without scroll bars at the largest zoom that
    // allows, never above the natural size, and follows the view's size
    // while no other zoom is chosen.
    void fitShowsTheWholeCanvas_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("fitted");
        QTest::addColumn<double>("refitted"); // in a view of 800 x 600
        // The canvas holds the picture and 16 x 29 pixels of controls.
        QTest::newRow("C65, larger than the view") << "C65" << (700.0 - 29) / 933 << (800.0 - 16) / 1324;
        QTest::newRow("SL65, smaller than the view") << "SL65" << 1.0 << 1.0;
    }

    void fitShowsTheWholeCanvas()
    {
        QFETCH(QString, model);
        QFETCH(double, fitted);
        QFETCH(double, refitted);
        ViewFixture f(qPrintable(model));
        f.view->toggleFit();
        QVERIFY(f.view->isFitted());
        const auto showsWhole = [&f](double zoom) {
            QCOMPARE(f.picture->zoom(), zoom);
            const QSize canvas = f.view->canvas()->size();
            QVERIFY2(canvas.width() <= f.view->width() && canvas.height() <= f.view->height(),
                     qPrintable(QStringLiteral("canvas %1 x %2").arg(canvas.width()).arg(canvas.height())));
            QCOMPARE(f.view->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(f.view->verticalScrollBar()->maximum(), 0);
        };
        showsWhole(fitted);
        f.view->resize(800, 600);
        showsWhole(refitted);
        if (QTest::currentTestFailed())
            return;
        // A step leaves the fit; the view's size no longer changes the zoom.
        f.view->zoomIn();
        QVERIFY(!f.view->isFitted());
        const double stepped = f.picture->zoom();
        QCOMPARE(stepped, PreviewZoom::stepIn(refitted, f.view->devicePixelRatioF()));
        f.view->resize(ViewSize);
        QCOMPARE(f.picture->zoom(), stepped);
    }

    // Each zoom shows as a percentage for the time set, then goes; the
    // picture's name says the same to a screen reader.
    void zoomShowsForAMoment()
    {
        ViewFixture f;
        ZoomIndicator *indicator = f.view->zoomIndicator();
        indicator->setShownFor(std::chrono::milliseconds(50));
        QVERIFY(!indicator->isVisible());
        f.zoomInTimes(4);
        QVERIFY(indicator->isVisible());
        QCOMPARE(indicator->text(), QStringLiteral("400 %"));
        QVERIFY(f.picture->accessibleName().endsWith(indicator->text()));
        // Over the view, not in the picture: a grab of the picture never holds it.
        QVERIFY(!f.picture->isAncestorOf(indicator));
        QVERIFY(f.viewport()->rect().contains(indicator->geometry()));
        QTRY_VERIFY(!indicator->isVisible());
    }

    // Presented, the picture shows alone and whole while the controls around
    // it keep their places on the canvas; back in the window they show again,
    // and the view keeps its zoom and where it was scrolled to.
    void presentingShowsThePictureAloneAndComesBack()
    {
        ViewFixture f;
        f.view->horizontalScrollBar()->setValue(100);
        f.view->verticalScrollBar()->setValue(50);
        f.view->setPresenting(true);
        QWidget *shown = f.view->widget();
        QVERIFY(shown != f.view->canvas());
        QCOMPARE(shown->size(), f.picture->size());
        QCOMPARE(f.picture->mapTo(shown, QPoint()), QPoint());
        QCOMPARE(f.panel->pos(), PanelPlace);
        QCOMPARE(f.picture->pos(), PicturePlace);
        // The scroll bars go once queued events have run.
        QTRY_VERIFY(f.picture->width() <= f.viewport()->width() && f.picture->height() <= f.viewport()->height());

        f.zoomInTimes(2);
        QCOMPARE(shown->size(), f.picture->size());
        f.view->horizontalScrollBar()->setValue(30);
        f.view->verticalScrollBar()->setValue(40);
        const double zoom = f.picture->zoom();
        f.view->setPresenting(false);
        QCOMPARE(f.view->widget(), f.view->canvas());
        QCOMPARE(f.picture->mapTo(f.view->canvas(), QPoint()), PanelPlace + PicturePlace);
        QCOMPARE(f.picture->zoom(), zoom);
        QCOMPARE(f.view->horizontalScrollBar()->value(), 30);
        QCOMPARE(f.view->verticalScrollBar()->value(), 40);
    }

    void pageHomeAndEndScrollDown()
    {
        ViewFixture f;
        f.zoomInTimes(2); // more than two pages tall
        QScrollBar *down = f.view->verticalScrollBar();
        const auto press = [&f](Qt::Key key) {
            const QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QVERIFY(f.view->scrollByKey(&event));
        };
        press(Qt::Key_End);
        QCOMPARE(down->value(), down->maximum());
        press(Qt::Key_PageUp);
        QCOMPARE(down->value(), down->maximum() - down->pageStep());
        press(Qt::Key_Home);
        QCOMPARE(down->value(), 0);
        press(Qt::Key_PageDown);
        QCOMPARE(down->value(), down->pageStep());
    }
};

QTEST_MAIN(TestPreviewView)
#include "tst_previewview.moc"
