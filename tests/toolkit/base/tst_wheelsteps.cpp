// SPDX-License-Identifier: MIT
// Wheel deltas add up to whole notches; turning back starts afresh.
#include "toolkit/base/WheelSteps.h"

#include <QTest>
#include <QWheelEvent>

// Feeds a row of wheel deltas to one WheelSteps and compares what add() returns after each event.
// What an event leaves over stays in the object for the next, so the order within a row matters.
class TestWheelSteps : public QObject
{
    Q_OBJECT

private slots:
    void deltasGiveWholeNotches_data()
    {
        constexpr int Notch = QWheelEvent::DefaultDeltasPerStep;
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("a notch away") << QList<int>{Notch} << QList<int>{1};
        QTest::newRow("a notch towards") << QList<int>{-Notch} << QList<int>{-1};
        QTest::newRow("two notches in one event") << QList<int>{2 * Notch} << QList<int>{2};
        // 40 + 40 is short of 120; the third 40 completes the notch, and the fourth starts a new
        // one.
        QTest::newRow("fractions add up") << QList<int>{40, 40, 40, 40} << QList<int>{0, 0, 1, 0};
        QTest::newRow("fractions add up towards") << QList<int>{-60, -60, -60} << QList<int>{0, -1, 0};
        // 180 gives one step and leaves 60, which the next 60 completes.
        QTest::newRow("the rest carries over")
            << QList<int>{Notch + 60, 60} << QList<int>{1, 1};
        // The 100 is forgotten; added up, 100 - 120 would give no step.
        QTest::newRow("turning back drops the partial notch")
            << QList<int>{100, -Notch} << QList<int>{0, -1};
        QTest::newRow("turning back after a step drops its rest")
            << QList<int>{Notch + 100, -100, 100} << QList<int>{1, 0, 0};
        QTest::newRow("no movement keeps the partial notch") << QList<int>{100, 0, 20} << QList<int>{0, 0, 1};
    }

    void deltasGiveWholeNotches()
    {
        QFETCH(QList<int>, deltas);
        QFETCH(QList<int>, steps);
        WheelSteps wheel;
        for (qsizetype i = 0; i < deltas.size(); ++i)
            QVERIFY2(wheel.add(deltas[i]) == steps[i], qPrintable(QStringLiteral("event %1").arg(i)));
    }

    void resetDropsThePartNotch()
    {
        WheelSteps wheel;
        QCOMPARE(wheel.add(100), 0);
        wheel.reset();
        // Without the reset, 100 + 100 would give a step here.
        QCOMPARE(wheel.add(100), 0);
        QCOMPARE(wheel.add(20), 1);
    }
};

QTEST_MAIN(TestWheelSteps)
#include "tst_wheelsteps.moc"
