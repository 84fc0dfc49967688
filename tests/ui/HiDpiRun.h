// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QTest>

// The window suites at a device pixel ratio of 2. The fake screen has twice
// the usual 1024 x 768 device pixels, so the logical screen is the one every
// other suite sees.
namespace HiDpi {

constexpr int ScaleFactor = 2;
constexpr QSize DeviceScreen(1024 * ScaleFactor, 768 * ScaleFactor);

// What the widget draws, in device pixels, one image pixel each.
inline QImage deviceGrab(QWidget *widget, const QRect &area = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    QImage grabbed = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    grabbed.setDevicePixelRatio(1);
    return grabbed;
}

// QT_SCALE_FACTOR is read when the application is made, so the suite's main
// sets it (and a screen large enough for it) before that.
template <typename Suite>
int run(int argc, char *argv[])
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
    Suite suite;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&suite, argc, argv);
}

} // namespace HiDpi
