// SPDX-License-Identifier: MIT
// Keyboard-only use: the selector keeps the first focus, Tab reaches the
// test-point picture and then the About button, Enter or Space on the picture
// opens the preview, Esc closes it and the arrow keys scroll a large one.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/controls/TbsSkinButton.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

void activateMainWindow()
{
    Form1->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form1));
}

QWidget *focusAfterActivation()
{
    activateMainWindow();
    return QApplication::focusWidget();
}

void focusPicture()
{
    WindowFixture::choose(QStringLiteral("SL65"));
    focusAfterActivation();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

QScrollBar *previewBar(Qt::Orientation orientation)
{
    PreviewView *area = WindowFixture::previewView();
    return orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void tabGoesFromSelectorToPictureToAboutButton()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        QCOMPARE(focusAfterActivation(), static_cast<QWidget *>(Form1->model1));
        QTest::keyClick(Form1->model1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form1->Image1));
        QTest::keyClick(Form1->Image1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form1->bsSkinButton1));
        QTest::keyClick(Form1->bsSkinButton1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form1->Image1));
    }

    // Before the first choice the picture's panel is hidden: Tab skips it.
    void tabSkipsThePictureBeforeAnyChoice()
    {
        QCOMPARE(focusAfterActivation(), static_cast<QWidget *>(Form1->model1));
        QTest::keyClick(Form1->model1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form1->bsSkinButton1));
    }

    void keysOnTheFocusedPictureOpenThePreview_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("a letter") << int(Qt::Key_P) << int(Qt::NoModifier) << false;
    }

    void keysOnTheFocusedPictureOpenThePreview()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        focusPicture();
        QVERIFY(Form1->Image1->hasFocus());
        QTest::keyClick(Form1->Image1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Form2->isVisible(), opens);
        if (opens) {
            QCOMPARE(Form2->windowTitle(), QStringLiteral("Rera Viradi Preview    [SIEMENS SL65 ]"));
            QCOMPARE(Form2->Image1->picture().size(), WindowFixture::entry(QStringLiteral("SL65")).testPoint.naturalSize);
        }
    }

    // A held key repeats; the preview opens once, on the first press.
    void autoRepeatDoesNotClickAgain()
    {
        focusPicture();
        QSignalSpy clicks(Form1->Image1, &TImage::clicked);
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(Form1->Image1, &repeated);
        QCOMPARE(clicks.count(), 0);
    }

    // A mouse user's click opens the preview without moving the focus, so
    // the wheel and the arrow keys still work the selector afterwards.
    void clickingThePictureLeavesTheFocusOnTheSelector()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        focusAfterActivation();
        WindowFixture::clickMainPicture();
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form1->focusWidget(), static_cast<QWidget *>(Form1->model1));
    }

    // The focus frame marks the picture only while it has the focus.
    void focusFrameShowsOnlyWhileFocused()
    {
        WindowFixture::choose(QStringLiteral("SL65"));
        focusAfterActivation();
        const QImage unfocused = Form1->Image1->grab().toImage();
        QTest::keyClick(Form1->model1, Qt::Key_Tab);
        QVERIFY(Form1->Image1->hasFocus());
        const QImage focused = Form1->Image1->grab().toImage();
        QVERIFY(focused != unfocused);
        const QColor frame = Form1->Image1->palette().color(QPalette::Highlight);
        QCOMPARE(focused.pixelColor(0, 0), frame);
        QCOMPARE(focused.pixelColor(focused.width() - 1, focused.height() / 2), frame);
        // Only the frame differs: the middle of the picture is untouched.
        const QRect middle = Form1->Image1->rect().adjusted(10, 10, -10, -10);
        QCOMPARE(focused.copy(middle), unfocused.copy(middle));
        QTest::keyClick(Form1->Image1, Qt::Key_Tab);
        QCOMPARE(Form1->Image1->grab().toImage(), unfocused);
    }

    void escClosesThePreview()
    {
        focusPicture();
        QTest::keyClick(Form1->Image1, Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QTest::keyClick(Form2, Qt::Key_Escape);
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());
    }

    // C65's picture is larger than the screen: the keys move the scroll bars.
    void keysScrollALargePreview_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("toEnd");
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::Horizontal) << false;
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::Vertical) << false;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << int(Qt::Vertical) << false;
        QTest::newRow("End") << int(Qt::Key_End) << int(Qt::Vertical) << true;
    }

    void keysScrollALargePreview()
    {
        QFETCH(int, key);
        QFETCH(int, orientation);
        QFETCH(bool, toEnd);
        WindowFixture::choose(QStringLiteral("C65"));
        WindowFixture::clickMainPicture();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QCoreApplication::processEvents();
        QScrollBar *bar = previewBar(Qt::Orientation(orientation));
        QVERIFY(bar->maximum() > 0);
        // It opens scrolled just enough to show the test point.
        const int first = bar->value();
        QVERIFY(first < bar->maximum());
        QTest::keyClick(Form2, Qt::Key(key));
        if (toEnd)
            QCOMPARE(bar->value(), bar->maximum());
        else
            QVERIFY(bar->value() > first);
        QTest::keyClick(Form2, Qt::Key_Home);
        if (orientation == Qt::Vertical)
            QCOMPARE(bar->value(), 0);
        QVERIFY(Form2->isVisible());
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
