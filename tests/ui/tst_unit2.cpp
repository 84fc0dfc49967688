// SPDX-License-Identifier: MIT
// The preview window: caption and hint, the fitted (or capped) size, the
// position on the first and later showings, and closing by a click.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/controls/TbsSkinPanel.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/frame/WindowFrame.h"
#include "toolkit/frame/WindowPlacement.h"
#include "toolkit/pictures/Picture.h"

#include <QScreen>
#include <QWindow>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

void openPreview(const QString &text) { WindowFixture::openPreview(text); }
PreviewView *view() { return WindowFixture::previewView(); }

} // namespace

class TestUnit2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        m_fixture.reset();
        WindowFrame::setSystemDrawsFramesForTesting(std::nullopt);
    }

    void captionAndHintNameTheModel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("C65") << "C65" << "Rera Viradi Preview    [SIEMENS C65 ]"
                             << "SIEMENS C65 [ Click to Close ]";
        QTest::newRow("CFX65-Cable") << "CFX65-Cable" << "Rera Viradi Preview    [SIEMENS CFX65-Cable ]"
                                     << "SIEMENS CFX65-Cable [ Click to Close ]";
        QTest::newRow("SL65") << "SL65" << "Rera Viradi Preview    [SIEMENS SL65 ]"
                              << "SIEMENS SL65 [ Click to Close ]";
    }

    void captionAndHintNameTheModel()
    {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        openPreview(text);
        QCOMPARE(Form2->windowTitle(), caption);
        QVERIFY(Form2->Image1->toolTip().isEmpty());
        WindowFixture::moveOver(Form2->Image1, QPoint(10, 10));
        QCOMPARE(Form2->Image1->toolTip(), hint);
    }

    // SL65 (242 x 281) fits: the whole picture shows, with no scroll bar.
    void windowFitsAPictureThatFits()
    {
        openPreview(QStringLiteral("SL65"));
        QVERIFY2(!Form2->ownFrame(), "the window system's frame");
        QCOMPARE(Form2->Image1->size(), QSize(242, 281));
        QCOMPARE(Form2->Image1->pos(), QPoint(8, 5));
        QCOMPARE(Form2->sPanel1->pos(), QPoint(8, 24));
        QCOMPARE(Form2->sPanel1->size(), QSize(8 + 242, 5 + 281));
        QCOMPARE(Form2->size(), QSize(16 + 242, 29 + 281));
        QVERIFY(!view()->horizontalScrollBar()->isVisible());
        QVERIFY(!view()->verticalScrollBar()->isVisible());
        // Centred on the first showing, to the pixel: this platform draws no
        // frame, so none is allowed for.
        const QSize outer = Form2->frameGeometry().size();
        QCOMPARE(outer, Form2->size());
        QCOMPARE(Form2->pos(), QPoint((1024 - outer.width()) / 2, (768 - outer.height()) / 2));
    }

    // C65 (1324 x 933) is larger than the 1024 x 768 screen: the window is
    // capped to the work area, placed at 0, 0, and scroll bars reach the rest.
    void windowLargerThanTheScreenIsCapped()
    {
        openPreview(QStringLiteral("C65"));
        const QRect work = Form2->screen()->availableGeometry();
        QCOMPARE(Form2->Image1->size(), QSize(1324, 933));
        QCOMPARE(Form2->frameGeometry(), work);
        QScrollBar *horizontal = view()->horizontalScrollBar();
        QScrollBar *vertical = view()->verticalScrollBar();
        QTRY_VERIFY(horizontal->isVisible() && vertical->isVisible());
        QCOMPARE(horizontal->maximum(), 16 + 1324 - view()->viewport()->width());
        QCOMPARE(vertical->maximum(), 29 + 933 - view()->viewport()->height());
    }

    // Once the main window is drawn as the active window, the preview's
    // native window is made and its frame asked for, once, without waiting;
    // not while the main window is being shown.
    void firstShowingIsPreparedOnceInIdleTime()
    {
        m_fixture.reset();
        WindowSet windows;
        std::vector<std::chrono::milliseconds> asked;
        int askedWhileHidden = 0;
        Form2->placement()->setFrameQuery([&](QWindow *window, std::chrono::milliseconds wait) {
            asked.push_back(wait);
            askedWhileHidden += window && !window->isVisible();
            return std::optional(QMargins(1, 20, 1, 5));
        });
        windows.showMainWindow();
        QVERIFY(asked.empty());
        QVERIFY(!Form2->testAttribute(Qt::WA_WState_Created));
        QTRY_COMPARE(asked.size(), size_t(1));
        QCOMPARE(asked.front(), std::chrono::milliseconds(0));
        QVERIFY(Form2->testAttribute(Qt::WA_WState_Created) && !Form2->isVisible());
        Form1->repaint();
        QTest::qWait(50);
        openPreview(QStringLiteral("SL65"));
        // The first showing found the frame known and waited for nothing;
        // what is asked once it is shown follows a frame changed later.
        QVERIFY(std::all_of(asked.begin(), asked.end(), [](auto wait) { return wait.count() == 0; }));
        QCOMPARE(askedWhileHidden, 1);
    }

    // A preview opened before the preparation has run lands where one opened
    // after it does, whether the frame is told at once or only when waited for.
    void previewLandsAlikeBeforeAndAfterThePreparation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toldAtOnce");
        QTest::newRow("SL65, told at once") << "SL65" << true;
        QTest::newRow("SL65, told when waited for") << "SL65" << false;
        QTest::newRow("C65, told at once") << "C65" << true;
        QTest::newRow("C65, told when waited for") << "C65" << false;
    }

    void previewLandsAlikeBeforeAndAfterThePreparation()
    {
        QFETCH(QString, text);
        QFETCH(bool, toldAtOnce);
        m_fixture.reset();
        const QMargins frame(5, 33, 7, 5);
        const auto open = [&](bool prepared, QRect &place) {
            WindowSet windows;
            Form2->placement()->setFrameQuery([frame, toldAtOnce](QWindow *window, std::chrono::milliseconds wait) {
                const bool told = window && !window->isVisible() && (toldAtOnce || wait.count() > 0);
                return told ? std::optional(frame) : std::nullopt;
            });
            windows.showMainWindow();
            if (prepared)
                QTRY_VERIFY(Form2->testAttribute(Qt::WA_WState_Created));
            else
                QVERIFY(!Form2->testAttribute(Qt::WA_WState_Created));
            WindowFixture::choose(text);
            WindowFixture::clickMainPicture();
            QVERIFY(Form2->isVisible());
            place = Form2->geometry();
        };
        QRect before;
        QRect after;
        open(false, before);
        open(true, after);
        QVERIFY(before.isValid());
        QCOMPARE(after, before);
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize outer = after.size().grownBy(frame);
        const QPoint frameCorner((work.width() - outer.width()) / 2, (work.height() - outer.height()) / 2);
        QCOMPARE(after.topLeft(), frameCorner + QPoint(frame.left(), frame.top()));
    }

    // The scroll bars are in place when the window is first painted, so they
    // are painted once, not again once the show's posted events come round.
    void scrollBarsArePlacedBeforeTheFirstPaint()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        WindowFixture::clickMainPicture();
        QScrollBar *horizontal = view()->horizontalScrollBar();
        QScrollBar *vertical = view()->verticalScrollBar();
        QVERIFY(horizontal->isVisible() && vertical->isVisible());
        const QRect placedH = horizontal->geometry();
        const QRect placedV = vertical->geometry();
        const int maximumH = horizontal->maximum();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QCoreApplication::processEvents();
        QCOMPARE(horizontal->geometry(), placedH);
        QCOMPARE(vertical->geometry(), placedV);
        QCOMPARE(horizontal->maximum(), maximumH);
    }

    // The preview shows the main window's decoded picture: no second decode.
    void previewReusesTheDecodedPicture()
    {
        WindowFixture::choose(QStringLiteral("A70"));
        Form1->grab(); // paints, and so decodes, everything the main window shows
        const int decodes = Picture::decodeCount();
        openPreview(QStringLiteral("A70"));
        Form2->Image1->repaint();
        QCOMPARE(Picture::decodeCount(), decodes);
        QVERIFY(Form2->Image1->picture().sharesImageWith(Form1->Image1->picture()));
        const QImage shown = Form2->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, Form1->Image1->picture().image().convertToFormat(QImage::Format_RGB32));
    }

    // Clicks reach the window as the window system delivers them, so each
    // lands on whatever lies at that place. A capped preview (C65 on this
    // 1024 x 768 screen) has both scroll bars: pressing one scrolls, dragging
    // its handle scrolls, and neither closes the window.
    void clickClosesOnThePictureOrBackgroundOnly_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("hides");
        QTest::newRow("picture") << "SL65" << "picture" << true;
        QTest::newRow("background") << "SL65" << "background" << true;
        QTest::newRow("capped, picture") << "C65" << "picture" << true;
        QTest::newRow("vertical handle") << "C65" << "vertical handle" << false;
        QTest::newRow("vertical track") << "C65" << "vertical track" << false;
        QTest::newRow("vertical arrow") << "C65" << "vertical arrow" << false;
        QTest::newRow("horizontal handle") << "C65" << "horizontal handle" << false;
        QTest::newRow("horizontal track") << "C65" << "horizontal track" << false;
        QTest::newRow("horizontal arrow") << "C65" << "horizontal arrow" << false;
    }

    void clickClosesOnThePictureOrBackgroundOnly()
    {
        QFETCH(QString, model);
        QFETCH(QString, target);
        QFETCH(bool, hides);
        WindowFixture::openPreview(model, true);
        QWindow *window = Form2->windowHandle();
        if (target == QLatin1String("picture")) {
            QTest::mouseClick(window, Qt::LeftButton, {}, Form2->Image1->mapTo(Form2, QPoint(30, 30)));
        } else if (target == QLatin1String("background")) {
            QTest::mouseClick(window, Qt::LeftButton, {}, Form2->sPanel1->parentWidget()->mapTo(Form2, QPoint(3, 3)));
        } else {
            QScrollBar *bar = target.startsWith(QLatin1String("vertical")) ? view()->verticalScrollBar()
                                                                          : view()->horizontalScrollBar();
            QVERIFY2(bar->isVisible(), "the preview is capped");
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = bar->sliderPosition();
            option.sliderValue = bar->value();
            option.singleStep = bar->singleStep();
            option.pageStep = bar->pageStep();
            option.subControls = QStyle::SC_All;
            const auto partAt = [&](QStyle::SubControl part) {
                return bar->mapTo(Form2, bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center());
            };
            const int before = bar->value();
            if (target.endsWith(QLatin1String("handle"))) {
                const QPoint from = partAt(QStyle::SC_ScrollBarSlider);
                const QPoint by = bar->orientation() == Qt::Vertical ? QPoint(0, 40) : QPoint(40, 0);
                QTest::mousePress(window, Qt::LeftButton, {}, from);
                QTest::mouseMove(window, from + by / 2);
                QTest::mouseMove(window, from + by);
                QTest::mouseRelease(window, Qt::LeftButton, {}, from + by);
            } else {
                const QStyle::SubControl part = target.endsWith(QLatin1String("track")) ? QStyle::SC_ScrollBarAddPage
                                                                                          : QStyle::SC_ScrollBarAddLine;
                QTest::mouseClick(window, Qt::LeftButton, {}, partAt(part));
            }
            QVERIFY2(bar->value() > before, qPrintable(target + QStringLiteral(" scrolls")));
        }
        QCoreApplication::processEvents();
        QCOMPARE(!Form2->isVisible(), hides);
    }

    // While visible it keeps its picture and caption; a further click only
    // brings it to the front. Closing and opening again shows the new model.
    void visiblePreviewIsNotUpdatedUntilClosed()
    {
        openPreview(QStringLiteral("SL65"));
        WindowFixture::choose(QStringLiteral("A65"));
        WindowFixture::clickMainPicture();
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Rera Viradi Preview    [SIEMENS SL65 ]"));
        QCOMPARE(Form2->Image1->size(), QSize(242, 281));
        Form2->close();
        WindowFixture::clickMainPicture();
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Rera Viradi Preview    [SIEMENS A65 ]"));
        QCOMPARE(Form2->Image1->size(), QSize(1000, 387));
    }

    // The hint names the picture the preview shows, which stays the same
    // while another model is chosen in the main window.
    void hintNamesThePictureShownAfterAnotherModelIsChosen()
    {
        openPreview(QStringLiteral("C65"));
        WindowFixture::choose(QStringLiteral("A65"));
        WindowFixture::moveOver(Form2->Image1, QPoint(10, 10));
        QCOMPARE(Form2->Image1->toolTip(), QStringLiteral("SIEMENS C65 [ Click to Close ]"));
    }

    // Alt+F4 hides the preview, whatever holds its focus, and leaves the main
    // window open; in the main window it closes the main window only.
    void altF4ClosesOnlyTheWindowWithTheFocus()
    {
        openPreview(QStringLiteral("SL65"));
        Form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QTest::keyClick(Form2->windowHandle(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());

        openPreview(QStringLiteral("SL65"));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!Form1->isVisible());
        QVERIFY(Form2->isVisible());
    }

    void laterShowingsKeepTheUsersPosition()
    {
        openPreview(QStringLiteral("SL65"));
        Form2->move(50, 60);
        Form2->close();
        openPreview(QStringLiteral("CF62"));
        QCOMPARE(Form2->pos(), QPoint(50, 60));
        QCOMPARE(Form2->Image1->size(), QSize(520, 516));
    }

    // Where the window system gives the preview no frame (GNOME on Wayland),
    // it draws the look's, around the same fitted client area, capped alike.
    void ownFrameWhereTheSystemDrawsNone_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("capped");
        QTest::newRow("SL65, fits") << QStringLiteral("SL65") << false;
        QTest::newRow("C65, capped") << QStringLiteral("C65") << true;
    }

    void ownFrameWhereTheSystemDrawsNone()
    {
        QFETCH(QString, model);
        QFETCH(bool, capped);
        startWithoutSystemFrames();
        openPreview(model);
        const TbsBusinessSkinForm *frame = Form2->ownFrame();
        QVERIFY(frame);
        QVERIFY(Form2->windowFlags() & Qt::FramelessWindowHint);
        const QMargins margins = frame->frameMargins();
        QVERIFY(margins.top() > margins.bottom());
        const QRect client = frame->clientArea()->geometry();
        QCOMPARE(client, Form2->rect().marginsRemoved(margins));
        QCOMPARE(view()->geometry(), QRect(QPoint(0, 0), client.size()));
        const QSize picture = Form2->Image1->size();
        if (capped) {
            QCOMPARE(Form2->frameGeometry(), Form2->screen()->availableGeometry());
            QTRY_VERIFY(view()->horizontalScrollBar()->isVisible());
        } else {
            QCOMPARE(client.size(), QSize(16 + picture.width(), 29 + picture.height()));
            QVERIFY(!view()->horizontalScrollBar()->isVisible());
            QVERIFY(!view()->verticalScrollBar()->isVisible());
        }
    }

    // The caption is drawn from its start and cut at its end: what a narrow
    // window shows of the title does not move when the title grows.
    void ownCaptionReadsFromItsStart()
    {
        startWithoutSystemFrames();
        WindowFixture::openPreview(QStringLiteral("SL65"), true);
        const QString title = Form2->windowTitle();
        QVERIFY(title.startsWith(TForm2::CaptionPrefix));
        const QRect start(Form2->ownFrame()->frameMargins().left(), 2, 90, 20); // the caption's first letters
        const QImage shown = Form2->grab(start).toImage();
        Form2->setWindowTitle(TForm2::CaptionPrefix);
        const QImage prefixOnly = Form2->grab(start).toImage();
        Form2->setWindowTitle(title + title);
        QCOMPARE(Form2->grab(start).toImage(), shown);
        QCOMPARE(shown, prefixOnly);
        Form2->setWindowTitle(QString());
        QVERIFY2(shown != Form2->grab(start).toImage(), "letters, not the bare bar");
    }

    void ownFrameGivesWayToFullScreen()
    {
        startWithoutSystemFrames();
        WindowFixture::openPreview(QStringLiteral("SL65"), true);
        QTest::keyClick(Form2, Qt::Key_F11);
        QTRY_COMPARE(Form2->geometry(), Form2->screen()->geometry());
        QTRY_COMPARE(view()->geometry(), Form2->rect());
        QTest::keyClick(Form2, Qt::Key_F11);
        QTRY_VERIFY(!Form2->isFullScreen());
        QTRY_COMPARE(view()->geometry(), QRect(QPoint(0, 0), Form2->ownFrame()->clientArea()->size()));
        QCOMPARE(Form2->ownFrame()->clientArea()->geometry(),
                 Form2->rect().marginsRemoved(Form2->ownFrame()->frameMargins()));
    }

private:
    // The program started where the window system draws no frames.
    void startWithoutSystemFrames()
    {
        m_fixture.reset();
        WindowFrame::setSystemDrawsFramesForTesting(false);
        m_fixture = std::make_unique<WindowFixture>();
    }

    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestUnit2)
#include "tst_unit2.moc"
