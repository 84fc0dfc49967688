// SPDX-License-Identifier: MIT
// The zoomed preview at a device pixel ratio of 2 (QT_SCALE_FACTOR, set
// before the application is made): at 50 % each picture pixel is one device
// pixel, copied as it is; magnified, each device pixel takes the nearest
// picture pixel.
#include "HiDpiRun.h"
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "ui/preview/PreviewZoom.h"

#include <QTest>

namespace {

using HiDpi::ScaleFactor;
using HiDpi::deviceGrab;

void pressTimes(int count, Qt::Key key)
{
    for (int i = 0; i < count; ++i)
        QTest::keyClick(Form2->windowHandle(), key, Qt::ControlModifier);
}

} // namespace

class TestPreviewZoomHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), qreal(ScaleFactor));
    }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void zoomedPictureIsSharpOnTheDevice_data()
    {
        QTest::addColumn<int>("outSteps");
        QTest::addColumn<int>("inSteps");
        QTest::addColumn<int>("devicePixelsPerPixel");
        QTest::newRow("50 %: one device pixel each") << 2 << 0 << 1;
        QTest::newRow("200 %: 4 x 4 device pixels each") << 0 << 2 << 4;
        QTest::newRow("800 %: 16 x 16 device pixels each") << 0 << 6 << 16;
    }

    void zoomedPictureIsSharpOnTheDevice()
    {
        QFETCH(int, outSteps);
        QFETCH(int, inSteps);
        QFETCH(int, devicePixelsPerPixel);
        WindowFixture::choose(QStringLiteral("C65"));
        WindowFixture::clickMainPicture();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        Form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        pressTimes(outSteps, Qt::Key_Minus);
        pressTimes(inSteps, Qt::Key_Plus);
        QCOMPARE(Form2->Image1->zoom() * ScaleFactor, double(devicePixelsPerPixel));

        // A part of the picture away from its corner, on whole logical pixels.
        const QImage source = WindowFixture::decoded(WindowFixture::entry(QStringLiteral("C65")).testPoint);
        const QRect pixels(300, 206, 160, 120);
        const QRect area(pixels.topLeft() * devicePixelsPerPixel / ScaleFactor,
                         pixels.size() * devicePixelsPerPixel / ScaleFactor);
        const QImage expected = source.copy(pixels).scaled(pixels.size() * devicePixelsPerPixel,
                                                           Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(deviceGrab(Form2->Image1, area), expected);
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

int main(int argc, char *argv[])
{
    return HiDpi::run<TestPreviewZoomHiDpi>(argc, argv);
}

#include "tst_previewzoomhidpi.moc"
