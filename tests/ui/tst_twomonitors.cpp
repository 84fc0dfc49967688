// SPDX-License-Identifier: MIT
// Two monitors side by side (1024 x 768 on the left, 1280 x 1024 on the
// right): the preview and the about window come up centred on the monitor
// that holds the main window, never across the seam.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/controls/TbsSkinButton.h"

#include <QScreen>
#include <QTest>

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QPoint centred(const QRect &area, QSize outer)
{
    return area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
}

} // namespace

class TestTwoMonitors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        QVERIFY2(screenNamed(QStringLiteral("Left")) && screenNamed(QStringLiteral("Right")),
                 "runs on the two-monitor offscreen configuration");
    }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void windowsComeUpOnTheMainWindowsMonitor_data()
    {
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<QPoint>("mainAt");
        QTest::newRow("left") << "Left" << QPoint(40, 30);
        QTest::newRow("right") << "Right" << QPoint(1024 + 300, 200);
        // More of it on the right than on the left.
        QTest::newRow("straddling, mostly right") << "Right" << QPoint(1024 - 100, 100);
    }

    void windowsComeUpOnTheMainWindowsMonitor()
    {
        QFETCH(QString, monitor);
        QFETCH(QPoint, mainAt);
        Form1->move(mainAt);
        QCoreApplication::processEvents();
        const QScreen *screen = screenNamed(monitor);

        WindowFixture::choose(QStringLiteral("SL65"));
        WindowFixture::clickMainPicture();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QCOMPARE(Form2->pos(), centred(screen->availableGeometry(), Form2->frameGeometry().size()));

        QTest::mouseClick(Form1->bsSkinButton1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->pos(), centred(screen->geometry(), about->size()));
    }

    // A picture too large for the left monitor is capped to that monitor,
    // not to the larger one beside it.
    void previewIsCappedToItsMonitor()
    {
        Form1->move(40, 30);
        WindowFixture::choose(QStringLiteral("C65"));
        WindowFixture::clickMainPicture();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QCOMPARE(Form2->frameGeometry(), screenNamed(QStringLiteral("Left"))->availableGeometry());
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestTwoMonitors)
#include "tst_twomonitors.moc"
