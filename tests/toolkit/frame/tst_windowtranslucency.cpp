// SPDX-License-Identifier: MIT
// A whole window made translucent: the opacity applied on every showing,
// whatever changed it in between, with or without a frame from the system.
#include "toolkit/frame/WindowTranslucency.h"

#include <QTest>

// Drives real top-level windows to check that an alpha becomes a window opacity of alpha / 255,
// and that an alpha outside the range ends at the nearer limit.
class TestWindowTranslucency : public QObject
{
    Q_OBJECT

private slots:
    void appliedOnEveryShowing_data()
    {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::newRow("system frame") << Qt::WindowFlags(Qt::Window);
        QTest::newRow("frameless, on top")
            << (Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    }

    void appliedOnEveryShowing()
    {
        QFETCH(Qt::WindowFlags, flags);
        QWidget window(nullptr, flags);
        window.resize(200, 100);
        const auto *translucency = new WindowTranslucency(&window, 200);
        QCOMPARE(translucency->alpha(), 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An alpha of 200 gives about 0.784. The tolerance is below one alpha step (1 / 255, about
        // 0.004), so 199 or 201 would fail.
        QVERIFY(qAbs(window.windowOpacity() - 200 / 255.0) < 1e-3);

        // The opacity is spoiled while the window is up; after that only hiding and showing can
        // bring 200 back.
        window.setWindowOpacity(1.0);
        window.hide();
        window.show();
        QVERIFY(qAbs(window.windowOpacity() - 200 / 255.0) < 1e-3);
    }

    void alphaStaysInItsRange_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("alpha");
        QTest::newRow("below") << -5 << 0;
        QTest::newRow("above") << 300 << WindowTranslucency::Opaque;
    }

    void alphaStaysInItsRange()
    {
        QFETCH(int, asked);
        QFETCH(int, alpha);
        QWidget window;
        // The window is never shown, so this tests the stored number alone.
        QCOMPARE(WindowTranslucency(&window, asked).alpha(), alpha);
    }
};

QTEST_MAIN(TestWindowTranslucency)
#include "tst_windowtranslucency.moc"
