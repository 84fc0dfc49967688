// SPDX-License-Identifier: MIT
// The zoomed preview at a device pixel ratio of 2 (QT_SCALE_FACTOR, set
// before the application is made): at 50 % each picture pixel is one device
// pixel, copied as it is; magnified, each device pixel takes the nearest
// picture pixel.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "ui/PreviewZoom.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int ScaleFactor = 2;
// The logical screen is the usual 1024 x 768.
constexpr QSize DeviceScreen(1024 * ScaleFactor, 768 * ScaleFactor);

QImage deviceGrab(QWidget *widget, const QRect &area)
{
    QImage grabbed = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    grabbed.setDevicePixelRatio(1);
    return grabbed;
}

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

// QT_SCALE_FACTOR is read when the application is made, so the test sets it
// (and a screen large enough for it) before that.
int main(int argc, char *argv[])
{
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false,
        "screens": [{"name": "Screen0", "x": 0, "y": 0, "width": %1, "height": %2,
                     "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})")
                   .arg(DeviceScreen.width())
                   .arg(DeviceScreen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ScaleFactor));
    QApplication app(argc, argv);
    TestPreviewZoomHiDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_previewzoomhidpi.moc"
