// SPDX-License-Identifier: MIT
// Every window carries the program's icon, built into the binary. Offscreen
// this checks what Qt holds; run on xcb under a virtual X server (the
// windowicon_x11 test) it also reads _NET_WM_ICON, which task bars and
// switchers show, off each window as the server has it.
#include "app/Application.h"
#include "app/WindowSet.h"
#include "ui/abt.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QProcess>
#include <QWindow>
#include <QTest>

namespace {

QWidget *windowNamed(const QString &name)
{
    if (name == u"main")
        return Form1;
    if (name == u"preview")
        return Form2;
    return about;
}

// The icon sizes in a _NET_WM_ICON value as xprop prints it, in order.
QList<QSize> iconSizesOnServer(WId window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_ICON")});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0)
        return {};
    const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    static const QRegularExpression sizeLine(QStringLiteral(R"(Icon \(\s*(\d+)\s*x\s*(\d+)\s*\))"));
    QList<QSize> sizes;
    for (const auto &match : sizeLine.globalMatch(out))
        sizes.append(QSize(match.captured(1).toInt(), match.captured(2).toInt()));
    return sizes;
}

} // namespace

class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void theBuiltInIconHasEverySizeAndIsTheApplications()
    {
        const QIcon icon = Application::builtInIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)),
                 "a task bar needs 16 and 32 pixels");
        for (const QSize &size : sizes)
            QVERIFY2(!icon.pixmap(size).isNull(), qPrintable(QStringLiteral("%1 px does not decode").arg(size.width())));
        QCOMPARE(QApplication::windowIcon().availableSizes(), sizes);
    }

    // The pixels built in are the installed icon's, to the last bit.
    void theBuiltInIconIsTheInstalledOne()
    {
        const QString icons = QFINDTESTDATA("../../packaging/icons");
        QVERIFY(!icons.isEmpty());
        const QIcon icon = Application::builtInIcon();
        for (const QSize &size : icon.availableSizes()) {
            const QImage installed = QImage(QStringLiteral("%1/%2x%2/apps/org.talorvek.quorvik.png")
                                                .arg(icons).arg(size.width()))
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY(!installed.isNull());
            const QImage builtIn = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(builtIn == installed, qPrintable(QStringLiteral("%1 px differs").arg(size.width())));
        }
    }

    void everyWindowCarriesTheIcon_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << QStringLiteral("main");
        QTest::newRow("preview") << QStringLiteral("preview");
        QTest::newRow("about") << QStringLiteral("about");
    }
    void everyWindowCarriesTheIcon()
    {
        QFETCH(QString, window);
        WindowSet windows;
        windows.showMainWindow();
        QWidget *shown = windowNamed(window);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QList<QSize> builtIn = Application::builtInIcon().availableSizes();
        QCOMPARE(shown->windowIcon().availableSizes(), builtIn);

        if (QGuiApplication::platformName() != u"xcb")
            return; // no window manager's view of it to read here
        const WId id = shown->windowHandle()->winId();
        QList<QSize> onServer;
        QTRY_VERIFY_WITH_TIMEOUT(!(onServer = iconSizesOnServer(id)).isEmpty(), 5000);
        for (const QSize &size : builtIn)
            QVERIFY2(onServer.contains(size),
                     qPrintable(QStringLiteral("_NET_WM_ICON of the %1 window lacks %2 px")
                                    .arg(window).arg(size.width())));
    }
};

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TestWindowIcon test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowicon.moc"
