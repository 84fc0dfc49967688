// SPDX-License-Identifier: MIT
// Times, in process, one step of the zoomed preview on C65 (1324 x 933): from
// the key or pointer movement being delivered to the picture repainted and
// handed to the window system. At 400 %: a zoom step (Ctrl+minus to 300 % and
// Ctrl+plus back, alternately), a pan step by an arrow key, and a pan step
// by dragging 40 x 30 pixels; and a zoom step to a reduced size (100 % to
// 67 % and back) for comparison. Prints one line per step kind: its name, the
// median, the quartiles, the 95th percentile and the slowest, in milliseconds.
//
//   preview_zoom [ROUNDS]       ROUNDS steps of each kind, 200 by default
//
// Runs on any platform plugin: offscreen for the drawing alone, xcb under an
// X server to include handing the pixels to it.
#include "app/Application.h"
#include "app/WindowSet.h"
#include "catalogue/Catalogue.h"
#include "toolkit/selector/TbsSkinComboBox.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Notes when the picture is painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Milliseconds from `step` to the end of the event handling that painted
// the picture (a widget window paints and flushes in one update request).
double timeStep(PaintWatch &watch, const std::function<void()> &step)
{
    watch.painted = false;
    QElapsedTimer timer;
    timer.start();
    step();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return timer.nsecsElapsed() / 1e6;
}

void report(const char *name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) { return times[size_t(share * double(times.size() - 1))]; };
    std::printf("%s %.3f %.3f %.3f %.3f %.3f\n", name, at(0.5), at(0.25), at(0.75), at(0.95), times.back());
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Form2->windowHandle(), key, modifiers);
}

} // namespace

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    const int rounds = argc > 1 ? std::max(2, atoi(argv[1])) : 200;
    WindowSet windows;
    windows.showMainWindow();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    Form1->model1->setItemIndex(int(Catalogue::texts().indexOf(QStringLiteral("C65"))));
    QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, Form1->Image1->rect().center());
    if (!QTest::qWaitForWindowExposed(Form2))
        return 1;
    Form2->activateWindow();
    if (!QTest::qWaitForWindowActive(Form2))
        return 1;
    QTest::qWait(200);

    PaintWatch watch;
    Form2->Image1->installEventFilter(&watch);
    QScrollArea *area = Form2->findChild<QScrollArea *>();

    std::vector<double> reduce;
    for (int round = 0; round < rounds; ++round)
        reduce.push_back(timeStep(watch, [round] { key(round % 2 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier); }));

    for (int step = 0; step < 4; ++step)
        timeStep(watch, [] { key(Qt::Key_Plus, Qt::ControlModifier); });
    if (Form2->Image1->zoom() != 4.0)
        return 1;
    // The middle of the picture.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum() / 2);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();

    std::vector<double> zoom;
    for (int round = 0; round < rounds; ++round)
        zoom.push_back(timeStep(watch, [round] { key(round % 2 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier); }));
    if (Form2->Image1->zoom() != 4.0)
        return 1;

    std::vector<double> panKey;
    for (int round = 0; round < rounds; ++round)
        panKey.push_back(timeStep(watch, [round] { key(round % 2 ? Qt::Key_Left : Qt::Key_Right); }));

    // A drag whose every movement pans the picture by 40 x 30 pixels.
    PreviewPicture *picture = Form2->Image1;
    const auto send = [picture](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, picture->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(picture, &event);
    };
    const QPoint from = area->viewport()->mapToGlobal(area->viewport()->rect().center());
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(20, 0), Qt::LeftButton);
    QCoreApplication::processEvents();
    std::vector<double> panDrag;
    for (int round = 0; round < rounds; ++round) {
        const QPoint to = from + (round % 2 ? QPoint(20, 0) : QPoint(-20, -30));
        panDrag.push_back(timeStep(watch, [&] { send(QEvent::MouseMove, to, Qt::LeftButton); }));
    }
    send(QEvent::MouseButtonRelease, from, Qt::NoButton);

    report("zoom-step-400", zoom);
    report("pan-key-400", panKey);
    report("pan-drag-400", panDrag);
    report("zoom-step-67", reduce);
    return 0;
}
