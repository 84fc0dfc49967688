// SPDX-License-Identifier: MIT
// The preview's commands: the zoom keys, the natural size restored to the
// pixel, the picture copied at its own resolution, and the picture's context
// menu listing them with their keys.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/look/SkinMenuStyle.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

namespace {

PreviewView *scrollArea() { return WindowFixture::previewView(); }
QWidget *view() { return scrollArea()->viewport(); }

void openPreview(const QString &text) { WindowFixture::openPreview(text, true); }

int key(Qt::KeyboardModifiers modifiers, Qt::Key key) { return QKeyCombination(modifiers, key).toCombined(); }

void press(const QList<int> &keys)
{
    for (int combined : keys) {
        const QKeyCombination combination = QKeyCombination::fromCombined(combined);
        QTest::keyClick(Form2->windowHandle(), combination.key(), combination.keyboardModifiers());
    }
}

QList<int> times(int count, int combined) { return QList<int>(count, combined); }

const int ZoomIn = key(Qt::ControlModifier, Qt::Key_Plus);
const int ZoomOut = key(Qt::ControlModifier, Qt::Key_Minus);

QImage grabbed(QWidget *widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

class TestPreviewCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // C65 (1324 x 933) in a window capped to the 1024 x 768 screen.
    void keysStepTheZoom_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("zoom");
        QTest::newRow("Ctrl+plus") << QList<int>{ZoomIn} << 1.5;
        QTest::newRow("Ctrl+=") << QList<int>{key(Qt::ControlModifier, Qt::Key_Equal)} << 1.5;
        QTest::newRow("Ctrl+keypad plus") << QList<int>{key(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)}
                                          << 1.5;
        QTest::newRow("Ctrl+minus") << QList<int>{ZoomOut} << 2.0 / 3;
        QTest::newRow("Ctrl+keypad minus")
            << QList<int>{key(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)} << 2.0 / 3;
        QTest::newRow("in four times") << times(4, ZoomIn) << 4.0;
        QTest::newRow("in past the top") << times(7, ZoomIn) << 8.0;
        QTest::newRow("out past the bottom") << times(6, ZoomOut) << 0.25;
        QTest::newRow("out and in") << QList<int>{ZoomOut, ZoomOut, ZoomIn} << 2.0 / 3;
        QTest::newRow("Ctrl+0 after zooming in") << QList<int>{ZoomIn, ZoomIn, key(Qt::ControlModifier, Qt::Key_0)}
                                                 << 1.0;
        QTest::newRow("Ctrl+0 after zooming out") << QList<int>{ZoomOut, key(Qt::ControlModifier, Qt::Key_0)} << 1.0;
    }

    void keysStepTheZoom()
    {
        QFETCH(QList<int>, keys);
        QFETCH(double, zoom);
        openPreview(QStringLiteral("C65"));
        const QRect window = Form2->geometry();
        press(keys);
        QCOMPARE(Form2->Image1->zoom(), zoom);
        QCOMPARE(Form2->Image1->size(), QSize(int(std::ceil(1324 * zoom - 1e-6)), int(std::ceil(933 * zoom - 1e-6))));
        // The window keeps its size and place; the scroll bars reach what
        // the scroll area now holds.
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->geometry(), window);
        QScrollBar *across = scrollArea()->horizontalScrollBar();
        QCOMPARE(across->maximum(), std::max(0, 16 + Form2->Image1->width() - view()->width()));
        QCOMPARE(across->isVisible(), across->maximum() > 0);
        // A screen reader hears the zoom a sighted user sees.
        QCOMPARE(Form2->Image1->accessibleName(),
                 zoom == 1.0 ? QStringLiteral("Test point picture, natural size")
                             : QStringLiteral("Test point picture, %1 %").arg(qRound(zoom * 100)));
    }

    // Back at the natural size the picture shows exactly as before zooming:
    // the picture for C65, which scrolls, the whole window for SL65.
    void naturalSizeKeyRestoresThePixels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("C65") << "C65";
        QTest::newRow("SL65") << "SL65";
    }

    void naturalSizeKeyRestoresThePixels()
    {
        QFETCH(QString, text);
        openPreview(text);
        const QImage picture = grabbed(Form2->Image1);
        const QImage window = grabbed(Form2);
        QCOMPARE(picture, WindowFixture::decoded(WindowFixture::entry(text).testPoint));
        press({ZoomIn, ZoomIn, ZoomIn});
        QVERIFY(grabbed(Form2->Image1) != picture);
        press({ZoomOut, ZoomOut, ZoomOut, ZoomOut, ZoomOut});
        QVERIFY(grabbed(Form2->Image1) != picture);
        press({key(Qt::ControlModifier, Qt::Key_0)});
        QCOMPARE(grabbed(Form2->Image1), picture);
        if (text == QLatin1String("SL65"))
            QCOMPARE(grabbed(Form2), window);
    }

    // Ctrl+C copies the picture at its own resolution, whatever the zoom.
    void copyPutsTheNaturalPictureOnTheClipboard_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::newRow("natural size") << QList<int>{};
        QTest::newRow("400 %") << times(4, ZoomIn);
        QTest::newRow("25 %") << times(4, ZoomOut);
    }

    void copyPutsTheNaturalPictureOnTheClipboard()
    {
        QFETCH(QList<int>, before);
        openPreview(QStringLiteral("C65"));
        press(before);
        QGuiApplication::clipboard()->clear();
        press({key(Qt::ControlModifier, Qt::Key_C)});
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QVERIFY(copied->formats().contains(QStringLiteral("image/png")));
        const QImage png = QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG");
        QCOMPARE(png.size(), QSize(1324, 933));
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 WindowFixture::decoded(WindowFixture::entry(QStringLiteral("C65")).testPoint));
        QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), QSize(1324, 933));
    }

    // The right button over the picture opens its menu, drawn like the
    // system menu, and the preview stays open; its entries do what the keys
    // do.
    void rightClickOpensTheMenuAndKeepsThePreview()
    {
        openPreview(QStringLiteral("C65"));
        // Through the window, which makes the context menu request.
        QTest::mouseClick(Form2->windowHandle(), Qt::RightButton, {}, Form2->Image1->mapTo(Form2, QPoint(200, 150)));
        QMenu *menu = Form2->pictureMenu();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(Form2->isVisible());
        QVERIFY(qobject_cast<SkinMenuStyle *>(menu->style()));
        QStringList entries;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text() + QLatin1Char('\t') + action->shortcut().toString();
        }
        QCOMPARE(entries, QStringList({"&Copy picture\tCtrl+C", "Zoom &in\tCtrl++", "Zoom &out\tCtrl+-",
                                       "&Natural size\tCtrl+0"}));
        menu->actions().at(2)->trigger();
        menu->close();
        QCOMPARE(Form2->Image1->zoom(), 1.5);
        QVERIFY(Form2->isVisible());
    }

    void eachShowingStartsAtNaturalSize()
    {
        openPreview(QStringLiteral("C65"));
        const QRect window = Form2->geometry();
        press(times(4, ZoomIn));
        QTest::keyClick(Form2->windowHandle(), Qt::Key_Escape);
        QVERIFY(!Form2->isVisible());
        openPreview(QStringLiteral("C65"));
        QCOMPARE(Form2->Image1->zoom(), 1.0);
        QCOMPARE(Form2->Image1->size(), QSize(1324, 933));
        QCOMPARE(Form2->geometry(), window);
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestPreviewCommands)
#include "tst_previewcommands.moc"
