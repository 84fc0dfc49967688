// SPDX-License-Identifier: MIT
// The main window: its controls as designed, the start state, and what
// choosing a model, moving over and clicking the picture do.
#include "WindowFixture.h"

#include "ui/ProgramIdentity.h"
#include "toolkit/base/Fonts.h"
#include "toolkit/controls/TbsSkinButton.h"
#include "toolkit/controls/TbsSkinHint.h"
#include "toolkit/controls/TbsSkinPanel.h"
#include "toolkit/controls/TbsSkinStdLabel.h"
#include "toolkit/controls/TImage.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

// Drives the real main window, Form1, with mouse and key events and compares its widgets,
// pictures, hints and accessible text with fixed values or with pictures decoded through
// WindowFixture. A new fixture is built before each test function and each data row and dropped
// after it, so a model chosen in one never carries over to the next. Slots ending in _data fill
// the table for the slot of the same name, which reads one row per run. Most tests choose a model
// first, because the right panel with the test point stays hidden until then.
class TestUnit1 : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init, so the substitutions are in place before any window is
    // built.
    void initTestCase() { installFontSubstitutions(); }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    // Drops the old fixture here because init builds the new one before its assignment would
    // release an old one, and two would then exist at once.
    void cleanup() { m_fixture.reset(); }

    void windowHasItsCaptionSizeAndPlace()
    {
        QCOMPARE(Form1->windowTitle(),
                 QStringLiteral("Quorvik X6X/X7X edition v%1 By TALORVEK").arg(ProgramIdentity::Version));
        // The outer rectangle is compared, so a frame drawn by the window system would count
        // towards 455 x 345.
        QCOMPARE(Form1->frameGeometry(), QRect(207, 152, 455, 345));
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form2->isVisible());
        QVERIFY(!about->isVisible());
    }

    void controlsSitAtTheirDesignedPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry");
        // Each rectangle is relative to the parent named beside it, so both are needed to fix a
        // place. Image1 at 4, 5 in bsSkinPanel2, itself at 157, 29, lies at 161, 34 in clientArea.
        QTest::newRow("title label") << "VrLabel1" << "clientArea" << QRect(79, 1, 283, 25);
        QTest::newRow("left panel") << "bsSkinPanel1" << "clientArea" << QRect(1, 29, 153, 260);
        QTest::newRow("selector label") << "bsSkinStdLabel1" << "bsSkinPanel1" << QRect(11, 8, 68, 13);
        QTest::newRow("identification") << "modelid" << "bsSkinPanel1" << QRect(10, 60, 137, 181);
        QTest::newRow("right panel") << "bsSkinPanel2" << "clientArea" << QRect(157, 29, 283, 278);
        QTest::newRow("test point") << "Image1" << "bsSkinPanel2" << QRect(4, 5, 271, 157);
        QTest::newRow("click label") << "Label1" << "bsSkinPanel2" << QRect(41, 166, 202, 13);
        QTest::newRow("banner panel") << "bsSkinPanel3" << "bsSkinPanel2" << QRect(3, 182, 277, 93);
        QTest::newRow("banner") << "Image2" << "bsSkinPanel3" << QRect(5, 5, 268, 82);
    }

    void controlsSitAtTheirDesignedPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        // The search goes through all levels of children, so a control nested in a panel is found
        // by its object name too. The check after it ends the test on null, before the pointer is
        // used.
        const auto *control = Form1->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->parentWidget()->objectName(), parentName);
        QCOMPARE(control->geometry(), geometry);
    }

    void selectorAndButtonTakeTheLooksHeight()
    {
        // Only position and width are compared for the selector and the button; their height is
        // left open.
        QCOMPARE(Form1->model1->pos(), QPoint(8, 29));
        QCOMPARE(Form1->model1->width(), 129);
        QCOMPARE(Form1->model1->parentWidget(), Form1->bsSkinPanel1);
        QCOMPARE(Form1->bsSkinButton1->pos(), QPoint(18, 291));
        QCOMPARE(Form1->bsSkinButton1->width(), 118);
        QCOMPARE(Form1->bsSkinButton1->text(), QStringLiteral("About"));
    }

    void startsWithNothingChosen()
    {
        QCOMPARE(Form1->VrLabel1->text(), QStringLiteral("SIEMENS X6x-X7x TP"));
        QCOMPARE(Form1->model1->text(), QStringLiteral("A60"));
        // The text reads A60 while the index is -1, so the text alone does not tell whether a
        // model has been chosen.
        QCOMPARE(Form1->model1->itemIndex(), -1);
        // A fixed number, unlike the rows taken from Catalogue::texts() below: a model added to
        // the selector needs a change here.
        QCOMPARE(Form1->model1->count(), 10);
        QVERIFY(Form1->modelid->picture().isNull());
        QVERIFY(Form1->Image1->picture().isNull());
        QVERIFY(!Form1->bsSkinPanel2->isVisible());
        QCOMPARE(Form1->Image1->toolTip(), QStringLiteral("Click For Full Zoom !"));
        QCOMPARE(Form1->Label1->text(), QStringLiteral("CLICK ON TP FOR FULL PREVIEW"));
        QCOMPARE(Form1->bsSkinStdLabel1->text(), QStringLiteral("Select Model :"));
        Form1->activateWindow();
        // Activation and focus arrive through the event loop, hence the retrying compare. The cast
        // gives both sides the same pointer type, which the macro needs.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form1->model1));
    }

    void choosingAnEntryShowsItsNameAndPictures_data()
    {
        QTest::addColumn<QString>("text");
        // One row per catalogue entry, so a new entry is tested without a change here.
        for (const QString &text : Catalogue::texts())
            QTest::newRow(qPrintable(text)) << text;
    }

    void choosingAnEntryShowsItsNameAndPictures()
    {
        QFETCH(QString, text);
        // Start from another entry so every row, A60 included, is a change.
        WindowFixture::choose(text == QLatin1String("SL65") ? QStringLiteral("A65") : QStringLiteral("SL65"));
        WindowFixture::choose(text);
        const ModelEntry &entry = WindowFixture::entry(text);
        QCOMPARE(Form1->VrLabel1->text(), QStringLiteral("SIEMENS ") + text);
        QVERIFY(Form1->bsSkinPanel2->isVisible());
        QCOMPARE(Form1->Image1->picture().size(), entry.testPoint.naturalSize);
        QCOMPARE(Form1->modelid->picture().size(), entry.identification.naturalSize);
        // Image equality also depends on the pixel format, so the shown picture is brought to
        // RGB32 before it is compared.
        QCOMPARE(Form1->Image1->picture().image().convertToFormat(QImage::Format_RGB32),
                 WindowFixture::decoded(entry.testPoint));
        QCOMPARE(Form1->modelid->picture().image().convertToFormat(QImage::Format_RGB32),
                 WindowFixture::decoded(entry.identification));
    }

    // The selector's text already reads A60 at the start; choosing A60 first
    // must still show it.
    void firstChoiceOfA60ShowsIt()
    {
        Form1->activateWindow();
        QTRY_VERIFY(Form1->model1->hasFocus());
        // From index -1 the Down key goes to 0, which is a change of index although the text stays
        // A60.
        QTest::keyClick(Form1->model1, Qt::Key_Down);
        QCOMPARE(Form1->model1->itemIndex(), 0);
        QCOMPARE(Form1->VrLabel1->text(), QStringLiteral("SIEMENS A60"));
        QVERIFY(Form1->bsSkinPanel2->isVisible());
        QCOMPARE(Form1->Image1->picture().size(), QSize(572, 397));
    }

    // A change first paints both picture areas with what they show, before
    // the new pictures go in: one paint each, during the change itself.
    void changeFirstRepaintsThePicturesItReplaces()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        // Delivers the paints still pending from the first choice, which would otherwise be
        // counted with those of the change.
        QCoreApplication::processEvents();
        // Notes which area is painted and which picture it holds at that moment. A filter sees the
        // event before the widget does, so this is the picture about to be drawn.
        struct Painted : QObject
        {
            QList<std::pair<QObject *, Picture>> seen;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // The cast holds only because the filter is installed on TImage controls alone.
                if (event->type() == QEvent::Paint)
                    seen.append({watched, static_cast<TImage *>(watched)->picture()});
                // Lets the paint go on to the widget.
                return false;
            }
        } painted;
        // Copies, so the old pictures can still be compared after the change has replaced them.
        const Picture oldTestPoint = Form1->Image1->picture();
        const Picture oldIdentification = Form1->modelid->picture();
        Form1->modelid->installEventFilter(&painted);
        Form1->Image1->installEventFilter(&painted);

        WindowFixture::choose(QStringLiteral("SL65")); // returns once the change has run
        QCOMPARE(painted.seen.size(), 2);
        for (const auto &[area, picture] : painted.seen) {
            // The old picture is picked by area, so the two paints may come in either order.
            const Picture &old = area == Form1->Image1 ? oldTestPoint : oldIdentification;
            QVERIFY(picture.sharesImageWith(old));
        }
        QCOMPARE(Form1->Image1->picture().size(), QSize(242, 281));
        QVERIFY(!Form1->modelid->picture().sharesImageWith(oldIdentification));
    }

    void rightPanelStaysVisible()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        // Goes back to no choice, as at the start, but the panel does not hide again.
        Form1->model1->setItemIndex(-1);
        QVERIFY(Form1->bsSkinPanel2->isVisible());
    }

    // Every screen pixel of the stretched picture is one source pixel: the
    // grab equals Qt's nearest-neighbour scaling of the decoded picture.
    void testPointFillsTheAreaByPixelDropping()
    {
        WindowFixture::choose(QStringLiteral("CX65"));
        // 271 x 157 is the size of Image1. The aspect ratio is ignored because the picture is
        // stretched to fill the area, whatever its own shape.
        const QImage expected = WindowFixture::decoded(WindowFixture::entry(QStringLiteral("CX65")).testPoint)
                                    .scaled(271, 157, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(Form1->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }

    // White bitmap pixels, also inside the handset, let the panel show through;
    // the rest is the picture, clipped to 137 x 181.
    void identificationLeavesWhiteUnpaintedAndIsClipped()
    {
        const QRect area = Form1->modelid->geometry();
        // Taken while modelid has no picture yet, so it holds the bare panel that must show
        // through later.
        const QImage before = Form1->bsSkinPanel1->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        WindowFixture::choose(QStringLiteral("C65"));
        const QImage after = Form1->bsSkinPanel1->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = WindowFixture::decoded(WindowFixture::entry(QStringLiteral("C65")).identification);
        QCOMPARE(after.size(), QSize(137, 181));
        int white = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                // The same x and y are read in the picture and in the grab: it is drawn unscaled
                // from its top left corner.
                const QRgb source = picture.pixel(x, y);
                const bool key = source == qRgb(255, 255, 255);
                white += key;
                const QRgb expected = key ? before.pixel(x, y) : source;
                // A plain comparison for the 137 x 181 = 24797 pixels; the first that differs ends
                // the test and is named by its place.
                if (after.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
        // Without a single white pixel the loop would prove nothing about the panel showing
        // through.
        QVERIFY(white > 0);
    }

    void jpegIdentificationDrawsOpaque()
    {
        WindowFixture::choose(QStringLiteral("X65-Cable"));
        // This picture has no see-through colour, so grabbing the control without its panel is
        // enough, and white must come out as white.
        const QImage picture = WindowFixture::decoded(WindowFixture::entry(QStringLiteral("X65-Cable")).identification);
        QCOMPARE(Form1->modelid->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 picture.copy(0, 0, 137, 181));
    }

    void movingOverThePictureSetsTheZoomHint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::newRow("C65") << "C65" << "[C65]  Click For Full Zoom !!";
        QTest::newRow("CFX65-Cable") << "CFX65-Cable" << "[CFX65-Cable]  Click For Full Zoom !!";
        QTest::newRow("A60") << "A60" << "[A60]  Click For Full Zoom !!";
    }

    void movingOverThePictureSetsTheZoomHint()
    {
        QFETCH(QString, text);
        QFETCH(QString, hint);
        WindowFixture::choose(QStringLiteral("SL65"));
        WindowFixture::choose(text);
        WindowFixture::moveOver(Form1->Image1, QPoint(20, 20));
        // The initial hint has no model name and one exclamation mark, so a match shows that the
        // move has set a new one.
        QCOMPARE(Form1->Image1->toolTip(), hint);
    }

    void clickingThePictureShowsThePreview()
    {
        WindowFixture::choose(QStringLiteral("SL65"));
        WindowFixture::clickMainPicture();
        QVERIFY(Form2->isVisible());
        QVERIFY(!about->isVisible());
    }

    void aboutButtonShowsTheAboutWindow_data()
    {
        QTest::addColumn<int>("key");
        // 0 stands for a mouse click; the other rows carry the key to press.
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void aboutButtonShowsTheAboutWindow()
    {
        QFETCH(int, key);
        if (key == 0) {
            QTest::mouseClick(Form1->bsSkinButton1, Qt::LeftButton);
        } else {
            Form1->activateWindow();
            Form1->bsSkinButton1->setFocus();
            QTest::keyClick(Form1->bsSkinButton1, Qt::Key(key));
        }
        QVERIFY(about->isVisible());
    }

    // The hint that appears over the picture is the zoom hint with the
    // model's name, never the initial one: the mouse-move handler runs first.
    void hintOverThePictureNamesTheModel()
    {
        qint64 now = 0;
        // The hint reads its time from the local variable, so the test moves time on without
        // waiting.
        Form1->bsSkinHint1->setClock([&now] { return now; });
        WindowFixture::choose(QStringLiteral("C65"));
        QTest::mouseMove(Form1->Image1, QPoint(30, 30));
        QTest::mouseMove(Form1->Image1, QPoint(31, 30));
        // Time goes from 0 to exactly ShowDelayMs, which must already be enough for the hint to
        // show at the next poll.
        now += TbsSkinHint::ShowDelayMs;
        Form1->bsSkinHint1->poll();
        QVERIFY(Form1->bsSkinHint1->isHintVisible());
        QCOMPARE(Form1->bsSkinHint1->hintText(), QStringLiteral("[C65]  Click For Full Zoom !!"));
        // The clock refers to the local variable now and must not be called once that is gone.
        Form1->bsSkinHint1->setClock({});
    }

    void everyControlHasAnAccessibleName()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        const QList<QWidget *> controls{Form1->VrLabel1, Form1->bsSkinPanel1, Form1->bsSkinStdLabel1,
                                        Form1->model1, Form1->modelid, Form1->bsSkinPanel2, Form1->Image1,
                                        Form1->Label1, Form1->bsSkinPanel3, Form1->Image2,
                                        Form1->bsSkinButton1};
        for (QWidget *control : controls) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            // A control without an accessible interface fails here as well, and its object name is
            // reported.
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
        }
        // The label's accessible name follows its text, prefix included, while the selector gives
        // the chosen model as its value.
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->VrLabel1)->text(QAccessible::Name),
                 QStringLiteral("SIEMENS C65"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->model1)->text(QAccessible::Value),
                 QStringLiteral("C65"));
    }

    void accessibleNamesDescribeTheControls()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        // Both pictures are described by the model's text alone, without the SIEMENS prefix of the
        // title label.
        QCOMPARE(Form1->Image1->accessibleDescription(), QStringLiteral("C65"));
        QCOMPARE(Form1->modelid->accessibleDescription(), QStringLiteral("C65"));
        QVERIFY(!Form1->model1->accessibleName().isEmpty());
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

// Makes the application object that widgets need and runs the test slots in the order they are
// declared.
QTEST_MAIN(TestUnit1)
#include "tst_unit1.moc"
