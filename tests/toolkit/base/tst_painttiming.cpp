// SPDX-License-Identifier: MIT
// A window shown and made active at once is painted once, as the active
// window, when its first paint waits for the events that came with its
// exposure.
#include "toolkit/base/PaintTiming.h"

#include <QApplication>
#include <QExposeEvent>
#include <QTest>
#include <QWidget>

namespace {

const QRect Geometry(100, 100, 200, 120);

// Remembers, for every paint, whether the window was active then and what
// `state` held, and asks for a paint whenever its activation changes, as a
// window drawing its own caption does.
class RecordingWindow : public QWidget
{
public:
    struct Paint
    {
        bool active;
        int state;
        bool operator==(const Paint &) const = default;
    };
    QList<Paint> paints;
    int state = 0;

protected:
    void paintEvent(QPaintEvent *) override { paints << Paint{isActiveWindow(), state}; }
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ActivationChange)
            update();
        QWidget::changeEvent(event);
    }
};

void showActive(QWidget &window)
{
    window.show();
    PaintTiming::paintAfterQueuedEvents(&window);
    window.activateWindow();
}

// Shows `window` as the program shows a window, made active; the paints it
// got once the event loop has come round after the first.
QList<RecordingWindow::Paint> paintsOfShowing(RecordingWindow &window)
{
    showActive(window);
    // Waits only: what was painted by then is the answer.
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
    [[maybe_unused]] const bool painted = QTest::qWaitFor([&] { return !window.paints.isEmpty(); });
    QCoreApplication::processEvents();
    return window.paints;
}

const QList<RecordingWindow::Paint> OnceActive{{true, 0}};

} // namespace

class TestPaintTiming : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Nothing shown by one test stays active for the next.
        QTRY_VERIFY(!QApplication::activeWindow());
    }

    // The window system's exposure is handed on only after what was sent
    // along with it: here the state changes just after the exposure, in the
    // same pass of the event loop, and the paint already shows the change.
    void exposureIsPaintedAfterWhatCameWithIt()
    {
        RecordingWindow window;
        window.setGeometry(Geometry);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.paints.isEmpty());
        window.paints.clear();

        PaintTiming::paintAfterQueuedEvents(&window);
        window.update();
        QExposeEvent exposure(QRect(QPoint(), window.size()));
        QCoreApplication::sendEvent(window.windowHandle(), &exposure);
        QVERIFY(window.paints.isEmpty());
        window.state = 1;
        QTRY_VERIFY(!window.paints.isEmpty());
        QCOMPARE(window.paints.first().state, 1);
    }

    void shownWindowIsPaintedOnceAsTheActiveWindow()
    {
        RecordingWindow window;
        window.setGeometry(Geometry);
        QCOMPARE(paintsOfShowing(window), OnceActive);
    }

    void windowHiddenBeforeItsExposureIsPaintedWhenShownAgain()
    {
        RecordingWindow window;
        window.setGeometry(Geometry);
        showActive(window);
        window.hide();
        QCoreApplication::processEvents();
        QVERIFY(window.paints.isEmpty());
        QCOMPARE(paintsOfShowing(window), OnceActive);
    }

    // A window that is not made active is painted all the same, once the
    // event loop comes round.
    void windowNeverActiveIsStillPainted()
    {
        RecordingWindow window;
        window.setWindowFlag(Qt::ToolTip);
        window.setGeometry(Geometry);
        window.show();
        PaintTiming::paintAfterQueuedEvents(&window);
        QTRY_VERIFY(!window.paints.isEmpty());
        QCOMPARE(window.paints.first().active, false);
    }
};

QTEST_MAIN(TestPaintTiming)
#include "tst_painttiming.moc"
