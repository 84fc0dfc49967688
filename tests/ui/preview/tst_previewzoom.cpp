// SPDX-License-Identifier: MIT
// The zoom's ladder of steps at each device pixel ratio, the zoom that fits
// a picture in, and the zoom the test point is shown at.
#include "ui/preview/PreviewZoom.h"

#include <QTest>

#include <algorithm>

class TestPreviewZoom : public QObject
{
    Q_OBJECT

private slots:
    // Every device pixel ratio finds the step that puts one picture pixel on
    // one device pixel, exactly.
    void ladderHoldsTheDeviceStep_data()
    {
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
        QVERIFY(std::is_sorted(ladder.begin(), ladder.end()));
        QCOMPARE(ladder.front(), 0.25);
        QCOMPARE(ladder.back(), 8.0);
        QVERIFY(std::find(ladder.begin(), ladder.end(), 1.0) != ladder.end());
        const auto device = std::find_if(ladder.begin(), ladder.end(),
                                         [ratio](double step) { return PreviewZoom::isDeviceStep(step, ratio); });
        QVERIFY(device != ladder.end());
        QCOMPARE(*device * ratio, 1.0);
    }

    void stepsStopAtEitherEnd_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("natural") << 1.0 << 1.5 << 2.0 / 3;
        QTest::newRow("top") << 8.0 << 8.0 << 6.0;
        QTest::newRow("bottom") << 0.25 << 1.0 / 3 << 0.25;
        QTest::newRow("between steps") << 1.2 << 1.5 << 1.0;
    }

    void stepsStopAtEitherEnd()
    {
        QFETCH(double, zoom);
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(PreviewZoom::stepIn(zoom, 1), in);
        QCOMPARE(PreviewZoom::stepOut(zoom, 1), out);
    }

    // The fitted zoom is bound by the tighter side, and kept between the
    // bottom step and the natural size.
    void fittingTakesTheTighterSide_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("zoom");
        QTest::newRow("wide room, height binds") << QSize(1324, 933) << QSize(1350, 700) << 700.0 / 933;
        QTest::newRow("tall room, width binds") << QSize(1324, 933) << QSize(1008, 900) << 1008.0 / 1324;
        QTest::newRow("exactly the picture") << QSize(1324, 933) << QSize(1324, 933) << 1.0;
        QTest::newRow("small picture stays natural") << QSize(242, 281) << QSize(1024, 768) << 1.0;
        QTest::newRow("tiny room stops at the bottom step") << QSize(1324, 933) << QSize(100, 80) << 0.25;
        QTest::newRow("no picture") << QSize() << QSize(1024, 768) << 1.0;
    }

    void fittingTakesTheTighterSide()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, room);
        QFETCH(double, zoom);
        QCOMPARE(PreviewZoom::fitting(natural, room), zoom);
    }

    // The largest of 200, 300 and 400 % that keeps the ground point in a view
    // centred on the test point, with 32 pixels to spare.
    void testPointZoomKeepsTheGroundInView_data()
    {
        QTest::addColumn<QPointF>("toGround"); // (0, 0) for none
        QTest::addColumn<QSize>("view");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("zoom");
        const QSize window(1008, 739);
        QTest::newRow("no ground") << QPointF() << window << 1.0 << 2.0;
        QTest::newRow("close by") << QPointF(20, -20) << window << 1.0 << 4.0;
        QTest::newRow("C65's, 96 up") << QPointF(20, -96) << window << 1.0 << 3.0;
        QTest::newRow("just at 400 %") << QPointF(0, (739 / 2.0 - 32) / 4) << window << 1.0 << 4.0;
        QTest::newRow("far, still 200 %") << QPointF(400, 0) << window << 1.0 << 2.0;
        QTest::newRow("small window") << QPointF(14, -38) << QSize(242, 281) << 1.0 << 2.0;
        QTest::newRow("at 2x, the same steps") << QPointF(20, -96) << window << 2.0 << 3.0;
    }

    void testPointZoomKeepsTheGroundInView()
    {
        QFETCH(QPointF, toGround);
        QFETCH(QSize, view);
        QFETCH(double, ratio);
        QFETCH(double, zoom);
        const std::optional<QPointF> ground = toGround.isNull() ? std::nullopt : std::optional<QPointF>(toGround);
        QCOMPARE(PreviewZoom::forTestPoint(ground, view, ratio), zoom);
    }
};

QTEST_MAIN(TestPreviewZoom)
#include "tst_previewzoom.moc"
