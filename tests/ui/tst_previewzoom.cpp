// SPDX-License-Identifier: MIT
// Zooming the preview: the steps and their keys, the point under the pointer
// kept by the wheel and a pinch, the natural size restored to the pixel, the
// picture copied at its own resolution, and the picture's context menu.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/look/SkinMenuStyle.h"
#include "ui/PreviewZoom.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

namespace {

// Looked up again on each call rather than kept, and used without a null check, so Form2 must
// already exist and hold a scroll area.
QScrollArea *scrollArea() { return Form2->findChild<QScrollArea *>(); }
QWidget *view() { return scrollArea()->viewport(); }

// Leaves the preview shown, laid out and active. The order matters: sizes and scroll bar ranges
// can be read only once the window is exposed, and Qt matches window shortcuts only in the active
// window, so activation has to come before the first press().
void openPreview(const QString &text)
{
    WindowFixture::choose(text);
    WindowFixture::clickMainPicture();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCoreApplication::processEvents(); // scroll bars settle after the show
    Form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
}

// Packs modifiers and key into one int, so that a key sequence fits the QList<int> columns of the
// data tables; press() unpacks it again.
int key(Qt::KeyboardModifiers modifiers, Qt::Key key) { return QKeyCombination(modifiers, key).toCombined(); }

// Goes through the window handle instead of a chosen widget, so Qt itself routes each key to a
// shortcut or to the focus widget. An empty list presses nothing, which the rows starting at
// natural size rely on.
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

// The picture's point, in picture pixels, under the middle of a pixel of
// the view.
QPointF picturePointAt(QPoint inView)
{
    // An integer point names the top left corner of a pixel, so half a pixel is added on each axis
    // to reach its middle. The result keeps its fraction, which the wheel and pinch test needs to
    // measure a shift smaller than a picture pixel.
    return Form2->Image1->picturePointAt(Form2->Image1->mapFrom(view(), QPointF(inView) + QPointF(0.5, 0.5)));
}

// QImage counts images of different formats as unequal, so both sides of a comparison are brought
// to RGB32 first.
QImage grabbed(QWidget *widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

// QtTest runs a slot once for each row of its _data function, with init() and cleanup() around
// each row, so no row inherits the zoom or scroll position of the one before.
class TestPreviewZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    // Destroys the fixture before init() builds the next. Left to the assignment in init(), the
    // new one would be constructed while the old was still alive.
    void cleanup() { m_fixture.reset(); }

    // Every device pixel ratio finds the step that puts one picture pixel on
    // one device pixel, exactly.
    void ladderHoldsTheDeviceStep_data()
    {
        // The count shows whether the device step had to be added. At ratio 1 there are four steps
        // below 1.0 and six above, 11 in all. Ratio 1.25 needs 1 / 1.25 = 0.8, which lies between
        // 2/3 and 1 and makes a twelfth; 1.5 needs 2/3, which is there already.
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("steps");
        QTest::newRow("1") << 1.0 << 11;
        QTest::newRow("1.25") << 1.25 << 12;
        QTest::newRow("1.5") << 1.5 << 11;
        QTest::newRow("2") << 2.0 << 11;
    }

    void ladderHoldsTheDeviceStep()
    {
        QFETCH(double, ratio);
        QFETCH(int, steps);
        const std::vector<double> ladder = PreviewZoom::steps(ratio);
        QCOMPARE(int(ladder.size()), steps);
        // is_sorted accepts equal neighbours, so a step entered twice shows up in the count above,
        // not here.
        QVERIFY(std::is_sorted(ladder.begin(), ladder.end()));
        QCOMPARE(ladder.front(), 0.25);
        QCOMPARE(ladder.back(), 8.0);
        // Compared with plain ==, so the natural size must be exactly 1.0 and not a rounded
        // neighbour.
        QVERIFY(std::find(ladder.begin(), ladder.end(), 1.0) != ladder.end());
        const auto device = std::find_if(ladder.begin(), ladder.end(),
                                         [ratio](double step) { return PreviewZoom::isDeviceStep(step, ratio); });
        QVERIFY(device != ladder.end());
        QCOMPARE(*device * ratio, 1.0);
    }

    // C65 (1324 x 933) in a window capped to the 1024 x 768 screen.
    void keysStepTheZoom_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("zoom");
        QTest::newRow("Ctrl+plus") << QList<int>{ZoomIn} << 1.5;
        QTest::newRow("Ctrl+=") << QList<int>{key(Qt::ControlModifier, Qt::Key_Equal)} << 1.5;
        // Keypad keys arrive with KeypadModifier set as well, which makes them a different
        // combination from the main keys.
        QTest::newRow("Ctrl+keypad plus") << QList<int>{key(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)}
                                          << 1.5;
        QTest::newRow("Ctrl+minus") << QList<int>{ZoomOut} << 2.0 / 3;
        QTest::newRow("Ctrl+keypad minus")
            << QList<int>{key(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)} << 2.0 / 3;
        QTest::newRow("in four times") << times(4, ZoomIn) << 4.0;
        // Six presses reach 8.0 from the natural size, so the seventh must change nothing.
        QTest::newRow("in past the top") << times(7, ZoomIn) << 8.0;
        // Four presses reach 0.25; the last two must leave it there.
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
        // A part pixel counts as a whole one: at 1.5 the height 1399.5 becomes 1400. Taking off
        // 1e-6 keeps a rounding error from adding a pixel where the product is whole, as with 933
        // * 2/3 = 622.
        QCOMPARE(Form2->Image1->size(), QSize(int(std::ceil(1324 * zoom - 1e-6)), int(std::ceil(933 * zoom - 1e-6))));
        // The window keeps its size and place; the scroll bars reach what
        // the scroll area now holds.
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->geometry(), window);
        QScrollBar *across = scrollArea()->horizontalScrollBar();
        // The range is what sticks out of the view, counting 16 pixels besides the picture's
        // width. A picture that fits gives a negative difference, hence the floor of 0, and the
        // bar must then be hidden.
        QCOMPARE(across->maximum(), std::max(0, 16 + Form2->Image1->width() - view()->width()));
        QCOMPARE(across->isVisible(), across->maximum() > 0);
        // A screen reader hears the zoom a sighted user sees.
        QCOMPARE(Form2->Image1->accessibleName(),
                 zoom == 1.0 ? QStringLiteral("Test point picture, natural size")
                             : QStringLiteral("Test point picture, %1 %").arg(qRound(zoom * 100)));
    }

    // The picture's point under the pointer stays under it, to the pixel of
    // the view.
    void pointUnderThePointerStays_data()
    {
        QTest::addColumn<QString>("by");
        QTest::addColumn<QList<int>>("before");
        // Signed: positive zooms in, negative out. The outward rows first press three steps in, so
        // one step back lands on 2.0 with the picture still larger than the view.
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("zoom");
        QTest::newRow("wheel in") << "wheel" << QList<int>{} << 1 << 1.5;
        // Both notches come in a single wheel event, which must therefore take two steps.
        QTest::newRow("wheel in two notches") << "wheel" << QList<int>{} << 2 << 2.0;
        QTest::newRow("wheel out") << "wheel" << times(3, ZoomIn) << -1 << 2.0;
        QTest::newRow("pinch in") << "pinch" << QList<int>{} << 1 << 1.5;
        QTest::newRow("pinch out") << "pinch" << times(3, ZoomIn) << -1 << 2.0;
    }

    void pointUnderThePointerStays()
    {
        QFETCH(QString, by);
        QFETCH(QList<int>, before);
        QFETCH(int, steps);
        QFETCH(double, zoom);
        openPreview(QStringLiteral("C65"));
        press(before);
        // Half way, so the scroll bars can keep the point in both directions.
        for (QScrollBar *bar : {scrollArea()->horizontalScrollBar(), scrollArea()->verticalScrollBar()})
            bar->setValue(bar->maximum() / 2);
        const QPoint pointer(300, 200); // in the view
        const QPointF point = picturePointAt(pointer);
        // Makes sure the pointer is over the picture itself, since the events below are sent
        // straight to this widget.
        QWidget *under = view()->childAt(pointer);
        QCOMPARE(under, Form2->Image1);
        const QPointF local = under->mapFrom(view(), QPointF(pointer));
        const QPointF global = under->mapToGlobal(local);
        if (by == QLatin1String("wheel")) {
            QWheelEvent wheel(local, global, QPoint(), QPoint(0, steps * PreviewZoom::WheelNotch), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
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
            // Follows the product of the small changes: 1.05, 1.1025, 1.1576 and so on, or 0.95,
            // 0.9025 when closing. The loop stops at the first value to reach PinchStep or its
            // inverse, so exactly one zoom step is due.
            double grown = 1;
            while (steps > 0 ? grown < PreviewZoom::PinchStep : grown > 1 / PreviewZoom::PinchStep) {
                gesture(Qt::ZoomNativeGesture, each);
                grown *= 1 + each;
            }
            gesture(Qt::EndNativeGesture, 0);
        }
        QCOMPARE(Form2->Image1->zoom(), zoom);
        // Multiplying by the zoom turns picture pixels into view pixels: a shift of 0.5 at zoom
        // 1.5 is 0.75 in the view. Scroll bars move by whole pixels, so up to one is allowed.
        const QPointF moved = (picturePointAt(pointer) - point) * zoom;
        QVERIFY2(std::abs(moved.x()) <= 1 && std::abs(moved.y()) <= 1,
                 qPrintable(QStringLiteral("moved by %1, %2").arg(moved.x()).arg(moved.y())));
    }

    void draggingPansAtEveryZoom_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::newRow("150 %") << times(1, ZoomIn);
        QTest::newRow("800 %") << times(6, ZoomIn);
    }

    void draggingPansAtEveryZoom()
    {
        QFETCH(QList<int>, before);
        openPreview(QStringLiteral("C65"));
        press(before);
        QScrollBar *across = scrollArea()->horizontalScrollBar();
        QScrollBar *down = scrollArea()->verticalScrollBar();
        // Leaves room for the drag both ways: it ends at 520 and 390, within the ranges even at
        // 150 %. A value beyond the range would be clamped and spoil the sums below.
        across->setValue(400);
        down->setValue(300);
        PreviewPicture *picture = Form2->Image1;
        const QPoint from = view()->mapToGlobal(QPoint(500, 400));
        const QPoint drag(-120, -90);
        // Positions are given globally and mapped at each send, because the picture moves under
        // the pointer as it pans and a local point worked out earlier would be stale.
        const auto send = [picture](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
            QMouseEvent event(type, picture->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(picture, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, from + drag / 2, Qt::LeftButton);
        send(QEvent::MouseMove, from + drag, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + drag, Qt::NoButton);
        QVERIFY(Form2->isVisible());
        // The picture follows the pointer, so dragging 120 to the left scrolls 120 to the right:
        // 400 + 120 = 520.
        QCOMPARE(across->value(), 400 - drag.x());
        QCOMPARE(down->value(), 300 - drag.y());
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
        // Ties the starting grab to the decoded source picture, so the last comparison also proves
        // the restored pixels against the source.
        QCOMPARE(picture, WindowFixture::decoded(WindowFixture::entry(text).testPoint));
        press({ZoomIn, ZoomIn, ZoomIn});
        QVERIFY(grabbed(Form2->Image1) != picture);
        // Five steps out after three in end two steps below the natural size, so Ctrl+0 is tried
        // from a reduced picture.
        press({ZoomOut, ZoomOut, ZoomOut, ZoomOut, ZoomOut});
        QVERIFY(grabbed(Form2->Image1) != picture);
        press({key(Qt::ControlModifier, Qt::Key_0)});
        QCOMPARE(grabbed(Form2->Image1), picture);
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
        // Without this, a picture left by an earlier row could pass for a fresh copy.
        QGuiApplication::clipboard()->clear();
        press({key(Qt::ControlModifier, Qt::Key_C)});
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QVERIFY(copied->formats().contains(QStringLiteral("image/png")));
        const QImage png = QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG");
        // A copy taken from the zoomed view would be 5296 x 3732 at 400 % and 331 x 234 at 25 %.
        QCOMPARE(png.size(), QSize(1324, 933));
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 WindowFixture::decoded(WindowFixture::entry(QStringLiteral("C65")).testPoint));
        // The image is offered a second time as Qt's own image data, for programs that don't ask
        // for PNG.
        QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), QSize(1324, 933));
    }

    // The right button over the picture opens its menu, drawn like the
    // system menu, and the preview stays open; its entries do what the keys
    // do.
    void rightClickOpensTheMenuAndKeepsThePreview()
    {
        openPreview(QStringLiteral("C65"));
        // Through the window, which makes the context menu request.
        QTest::mouseClick(Form2->windowHandle(), Qt::RightButton, {}, Form2->Image1->mapTo(Form2, QPoint(200, 150)));
        QMenu *menu = Form2->pictureMenu();
        // Waits in the event loop, as the menu need not be up when the click returns.
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(Form2->isVisible());
        QVERIFY(qobject_cast<SkinMenuStyle *>(menu->style()));
        QStringList entries;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text() + QLatin1Char('\t') + action->shortcut().toString();
        }
        QCOMPARE(entries, QStringList({"&Copy picture\tCtrl+C", "Zoom &in\tCtrl++", "Zoom &out\tCtrl+-",
                                       "&Natural size\tCtrl+0"}));
        // The index counts separators, which the list above leaves out: Zoom in is its second
        // entry but the menu's third action. Triggering an action from code doesn't close the
        // menu, so that is done separately.
        menu->actions().at(2)->trigger();
        menu->close();
        QCOMPARE(Form2->Image1->zoom(), 1.5);
        QVERIFY(Form2->isVisible());
    }

    void eachShowingStartsAtNaturalSize()
    {
        openPreview(QStringLiteral("C65"));
        const QRect window = Form2->geometry();
        press(times(4, ZoomIn));
        QTest::keyClick(Form2->windowHandle(), Qt::Key_Escape);
        QVERIFY(!Form2->isVisible());
        // Opens the same text again in the same fixture, so a zoom kept from the first showing
        // would be seen here.
        openPreview(QStringLiteral("C65"));
        QCOMPARE(Form2->Image1->zoom(), 1.0);
        QCOMPARE(Form2->Image1->size(), QSize(1324, 933));
        QCOMPARE(Form2->geometry(), window);
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestPreviewZoom)
#include "tst_previewzoom.moc"
