// SPDX-License-Identifier: MIT
#include "toolkit/base/Fonts.h"
#include "toolkit/controls/HintWindow.h"
#include "toolkit/controls/TbsSkinHint.h"
#include "toolkit/look/TbsCompressedStoredSkin.h"
#include "toolkit/look/TbsSkinData.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

namespace {

// Spots on the 1024 x 768 test screen.
const QPoint NowhereSpot(1000, 20); // outside every window of a Scene
const QRect FormGeometry(100, 100, 400, 300);
// 60 + 708 is 768, so a window of this shape still reaches the right and bottom edges, where hints
// have to flip.
const QRect ScreenBelowTop(0, 60, 1024, 708); // leaves NowhereSpot free
const QRect ScreenGeometry(0, 0, 1024, 768);

// Stands in for the program's pictures: the hint changes in the mouse-move
// handler, which runs after the hint's application filter has seen the move.
class RetitlingWidget : public QWidget
{
public:
    using QWidget::QWidget;
    // Becomes the tool tip at every move; left empty, it would clear the tip.
    QString titleOnMove;

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        setToolTip(titleOnMove);
        QWidget::mouseMoveEvent(event);
    }
};

// Counts the tool tip events that reach the widget itself. One swallowed by an application filter
// never gets to event(), so the count tells whether it was let through.
class ToolTipCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int toolTipEvents = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip)
            ++toolTipEvents;
        return QWidget::event(event);
    }
};

// Makes a child owned by `parent`, with a tool tip and hints switched on. It is not shown here: it
// appears together with its parent, or needs its own show() if the parent is already visible.
QWidget *hintedChild(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *child = new QWidget(parent);
    child->setGeometry(geometry);
    child->setToolTip(text);
    // The tool tip text alone brings no hint; a control has to be switched on as well.
    TbsSkinHint::setShowHint(child, true);
    return child;
}

// A window with two hinted controls side by side and a spot without hints,
// a hint manager on a fake clock, and the pointer parked outside.
struct Scene
{
    QWidget form;
    QWidget *left = nullptr;
    QWidget *right = nullptr;
    QWidget *bare = nullptr;
    // Declared after `form`, so it is destroyed first, while the widgets it watches still exist.
    TbsSkinHint hint;
    // Milliseconds on the fake clock. Only adv() moves it, so time spent waiting for windows and
    // events does not count towards a delay.
    qint64 now = 1000;

    enum Layout { SideBySide, RightFillsScreen };

    explicit Scene(Layout layout = SideBySide)
    {
        form.setGeometry(layout == SideBySide ? FormGeometry : ScreenBelowTop);
        left = hintedChild(&form, QRect(10, 10, 100, 100), QStringLiteral("left hint"));
        right = hintedChild(&form, QRect(110, 10, 100, 100), QStringLiteral("right hint"));
        bare = new QWidget(&form);
        bare->setGeometry(10, 150, 100, 100);
        // `bare` was made last and would lie above `right`, so `right` is raised after being
        // stretched. Any point inside the form then belongs to `right`.
        if (layout == RightFillsScreen) {
            right->setGeometry(form.rect());
            right->raise();
        }
        // The clock is set before hints are switched on, so a time taken from then on is a fake
        // one.
        hint.setClock([this] { return now; });
        hint.setActive(true);
        // Parked before the form is shown, so the form does not open under the pointer and start a
        // wait the test did not ask for.
        park();
        form.show();
    }

    // To be checked in the test before the first mouse move, since a QVERIFY in a helper would
    // only leave the helper.
    bool exposed() { return QTest::qWaitForWindowExposed(&form); }

    // Moves the clock first and polls after, so the hint judges the new time at once. One call is
    // one poll: adv(500) does not show the hint anything of the milliseconds between.
    void adv(int ms)
    {
        now += ms;
        hint.poll();
    }

    static void park()
    {
        QCursor::setPos(NowhereSpot);
        // Delivers the events of the jump now, so the hint knows the pointer has left before the
        // test goes on.
        QCoreApplication::processEvents();
    }

    // `pos` is in the widget's own coordinates; points on the screen go through mapFromGlobal
    // first.
    static void moveTo(QWidget *widget, const QPoint &pos = QPoint(20, 20))
    {
        QTest::mouseMove(widget, pos);
    }

    // Rest on `widget` until its hint shows.
    void showOn(QWidget *widget)
    {
        moveTo(widget);
        adv(TbsSkinHint::ShowDelayMs);
    }
};

// Text is anti-aliased, so its pixels are only near the pen colour.
bool closeTo(QRgb a, QRgb b, int tolerance = 80)
{
    // Each channel is compared by itself. Against a black pen with a tolerance of 80, (80, 80, 80)
    // counts as close and (81, 0, 0) does not.
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// How the pointer gets to `right`: straight from outside, from `left` while its hint shows, or
// from there by way of `bare`.
enum class Approach { Rest, PassFromShownHint, PassThroughGap };

enum class Interruption { KeyPress, ButtonPress, Wheel, LeaveAndReturn };

// Disturbs the hint in one of four ways and leaves the pointer on `left`. The fake clock is not
// moved, so a new wait starts from the time of the interruption.
void interrupt(Scene &scene, Interruption how)
{
    switch (how) {
    case Interruption::KeyPress:
        // The key goes to the form, not to the hinted control: a key press anywhere in the window
        // counts.
        QTest::keyClick(&scene.form, Qt::Key_A);
        break;
    case Interruption::ButtonPress:
        QTest::mouseClick(scene.left, Qt::LeftButton, {}, QPoint(20, 20));
        break;
    case Interruption::Wheel: {
        const QPoint local(20, 20);
        // Built by hand and sent straight to the control, without moving the pointer. The angle
        // delta of 120 is one notch.
        QWheelEvent wheel(local, scene.left->mapToGlobal(local), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scene.left, &wheel);
        break;
    }
    case Interruption::LeaveAndReturn:
        // Both moves happen at the same fake time, so it is the visit to `bare` that counts, not
        // how long it lasted.
        Scene::moveTo(scene.bare);
        Scene::moveTo(scene.left, QPoint(30, 30));
        break;
    }
}

} // namespace

// Lets the enums be columns of a data table. The macro belongs at global scope, so it follows the
// unnamed namespace.
Q_DECLARE_METATYPE(Approach)
Q_DECLARE_METATYPE(Interruption)

class TestTbsSkinHint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void hintAppearsAfterDelay_data()
    {
        QTest::addColumn<Approach>("approach");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("shown");
        // The rows come in pairs, one millisecond before a limit and on it: 500 for a fresh rest,
        // 100 when coming straight from a control whose hint shows, and 500 again once the pointer
        // has crossed `bare`. The limits are written out as numbers, so a changed delay fails
        // here.
        QTest::newRow("rest 499 ms") << Approach::Rest << 499 << false;
        QTest::newRow("rest 500 ms") << Approach::Rest << 500 << true;
        QTest::newRow("pass 99 ms") << Approach::PassFromShownHint << 99 << false;
        QTest::newRow("pass 100 ms") << Approach::PassFromShownHint << 100 << true;
        QTest::newRow("through a gap 499 ms") << Approach::PassThroughGap << 499 << false;
        QTest::newRow("through a gap 500 ms") << Approach::PassThroughGap << 500 << true;
    }

    void hintAppearsAfterDelay()
    {
        QFETCH(Approach, approach);
        QFETCH(int, elapsed);
        QFETCH(bool, shown);
        Scene scene;
        QVERIFY(scene.exposed());
        if (approach != Approach::Rest) {
            scene.showOn(scene.left);
            QVERIFY(scene.hint.isHintVisible());
        }
        if (approach == Approach::PassThroughGap)
            Scene::moveTo(scene.bare);
        Scene::moveTo(scene.right);
        // Checked before the clock moves: the old hint goes with the move itself, not with the
        // next poll.
        QVERIFY2(!scene.hint.isHintVisible(), "the old hint must go when the pointer passes on");
        scene.adv(elapsed);
        QCOMPARE(scene.hint.isHintVisible(), shown);
        QCOMPARE(scene.hint.hintText(), shown ? QStringLiteral("right hint") : QString());
    }

    void waitCountsFromWhenThePointerComesToRest()
    {
        Scene scene;
        QVERIFY(scene.exposed());
        Scene::moveTo(scene.left, QPoint(20, 20));
        scene.adv(400);
        Scene::moveTo(scene.left, QPoint(25, 25));
        // By now the pointer has been on the control for 400 ms more than this, well past the
        // delay. A wait counted from entering the control would already show the hint; counted
        // from the last move, it is one millisecond short.
        scene.adv(TbsSkinHint::ShowDelayMs - 1);
        QVERIFY(!scene.hint.isHintVisible());
        scene.adv(1);
        QVERIFY(scene.hint.isHintVisible());
    }

    void hintHidesAfterItsTimeAndStaysAwayOnTheSameControl()
    {
        Scene scene;
        QVERIFY(scene.exposed());
        scene.showOn(scene.left);
        scene.adv(TbsSkinHint::HideDelayMs - 1);
        QVERIFY(scene.hint.isHintVisible());
        scene.adv(1);
        QVERIFY(!scene.hint.isHintVisible());

        // Two more moves and a very long wait, all on the same control. Moving starts the wait
        // anew only until the hint has had its turn; after that it takes an interruption, or
        // leaving the control, to bring it back.
        Scene::moveTo(scene.left, QPoint(40, 40));
        scene.adv(TbsSkinHint::ShowDelayMs);
        Scene::moveTo(scene.left, QPoint(60, 60));
        scene.adv(10 * TbsSkinHint::HideDelayMs);
        QVERIFY2(!scene.hint.isHintVisible(), "a timed-out hint must not return on its control");
    }

    void hintReturnsAfterInterruption_data()
    {
        QTest::addColumn<Interruption>("how");
        QTest::addColumn<bool>("whileShowing");
        QTest::newRow("key press, shown") << Interruption::KeyPress << true;
        QTest::newRow("key press, timed out") << Interruption::KeyPress << false;
        QTest::newRow("button press, shown") << Interruption::ButtonPress << true;
        QTest::newRow("button press, timed out") << Interruption::ButtonPress << false;
        QTest::newRow("wheel, shown") << Interruption::Wheel << true;
        QTest::newRow("wheel, timed out") << Interruption::Wheel << false;
        QTest::newRow("leave and return, timed out") << Interruption::LeaveAndReturn << false;
    }

    void hintReturnsAfterInterruption()
    {
        QFETCH(Interruption, how);
        QFETCH(bool, whileShowing);
        Scene scene;
        QVERIFY(scene.exposed());
        scene.showOn(scene.left);
        // The hint has been up in both cases; here it is also left to time out, so the
        // interruption has to undo the rule that a timed-out hint stays away.
        if (!whileShowing)
            scene.adv(TbsSkinHint::HideDelayMs);
        QCOMPARE(scene.hint.isHintVisible(), whileShowing);

        interrupt(scene, how);
        QVERIFY2(!scene.hint.isHintVisible(), "an interruption hides a showing hint");
        // The full delay applies after an interruption, even where the hint was showing, and not
        // the shorter one for passing from control to control.
        scene.adv(TbsSkinHint::ShowDelayMs - 1);
        QVERIFY(!scene.hint.isHintVisible());
        scene.adv(1);
        QVERIFY(scene.hint.isHintVisible());
        QCOMPARE(scene.hint.hintText(), QStringLiteral("left hint"));
    }

    void textIsReadWhenTheHintAppears()
    {
        Scene scene;
        auto *picture = new RetitlingWidget(&scene.form);
        picture->setGeometry(10, 150, 100, 100);
        picture->setToolTip(QStringLiteral("Click For Full Zoom !"));
        picture->titleOnMove = QStringLiteral("[C65]  Click For Full Zoom !!");
        // Without tracking, Qt sends moves only while a button is held, and the title would not
        // change.
        picture->setMouseTracking(true);
        TbsSkinHint::setShowHint(picture, true);
        // The Scene has already shown the form, so a child added now stays hidden until it is
        // shown itself.
        picture->show();
        QVERIFY(scene.exposed());

        Scene::moveTo(picture);
        scene.adv(TbsSkinHint::ShowDelayMs);
        // The handler sets this text only after the hint's filter has seen the move, so a text
        // taken at that moment would still be the old one.
        QCOMPARE(scene.hint.hintText(), QStringLiteral("[C65]  Click For Full Zoom !!"));

        picture->setToolTip(QStringLiteral("changed while showing"));
        // A poll after the change: the showing hint keeps the text it appeared with, in the
        // manager and in its window alike.
        scene.adv(1);
        QCOMPARE(scene.hint.hintText(), QStringLiteral("[C65]  Click For Full Zoom !!"));
        auto *window = qobject_cast<HintWindow *>(scene.hint.hintWindow());
        QVERIFY(window);
        QCOMPARE(window->text(), QStringLiteral("[C65]  Click For Full Zoom !!"));
    }

    void hintedControlAndTextComeFromAncestors_data()
    {
        QTest::addColumn<bool>("containerHints");
        QTest::addColumn<QString>("containerText");
        QTest::addColumn<bool>("childHints");
        QTest::addColumn<QString>("childText");
        QTest::addColumn<QString>("formText");
        QTest::addColumn<QString>("expected"); // empty: no hint

        // Two searches run upwards from the widget under the pointer. The first finds the nearest
        // one with hints on; the second starts at that one and takes the first text that is not
        // empty. So a container with hints off still lends its text, while in "hints off,
        // container on" the child's own text is passed over, because the search for text begins at
        // the container.
        QTest::newRow("own text") << false << "container" << true << "child" << "" << "child";
        QTest::newRow("container's text") << false << "container" << true << "" << "form"
                                          << "container";
        QTest::newRow("window's text") << true << "" << true << "" << "form" << "form";
        QTest::newRow("hints off, container on")
            << true << "container" << false << "child" << "" << "container";
        QTest::newRow("hints off everywhere") << false << "container" << false << "child" << "form"
                                              << "";
        QTest::newRow("no text anywhere") << true << "" << true << "" << "" << "";
    }

    void hintedControlAndTextComeFromAncestors()
    {
        QFETCH(bool, containerHints);
        QFETCH(QString, containerText);
        QFETCH(bool, childHints);
        QFETCH(QString, childText);
        QFETCH(QString, formText);
        QFETCH(QString, expected);

        Scene scene;
        scene.form.setToolTip(formText);
        auto *container = new QWidget(&scene.form);
        // Right of `left` and `right`, which end at x 209, so the pointer meets only the container
        // and its child.
        container->setGeometry(220, 10, 150, 150);
        container->setToolTip(containerText);
        TbsSkinHint::setShowHint(container, containerHints);
        auto *child = new QWidget(container);
        child->setGeometry(10, 10, 100, 100);
        child->setToolTip(childText);
        TbsSkinHint::setShowHint(child, childHints);
        container->show();
        QVERIFY(scene.exposed());

        Scene::moveTo(child);
        scene.adv(TbsSkinHint::ShowDelayMs);
        QCOMPARE(scene.hint.isHintVisible(), !expected.isEmpty());
        QCOMPARE(scene.hint.hintText(), expected);
    }

    void hintSitsBelowThePointerAndFlipsAtScreenEdges_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("cursorHeight");
        QTest::addColumn<bool>("flipLeft");
        QTest::addColumn<bool>("flipUp");
        // Pointers are screen positions on 1024 x 768: x 1010 leaves 14 pixels to the right edge,
        // and y 750 leaves 18 to the bottom.
        QTest::newRow("open screen") << QPoint(300, 300) << TbsSkinHint::DefaultCursorHeight
                                     << false << false;
        QTest::newRow("taller cursor") << QPoint(300, 300) << 32 << false << false;
        QTest::newRow("right edge") << QPoint(1010, 300) << TbsSkinHint::DefaultCursorHeight << true
                                    << false;
        QTest::newRow("bottom edge") << QPoint(300, 750) << TbsSkinHint::DefaultCursorHeight
                                     << false << true;
        QTest::newRow("corner") << QPoint(1010, 750) << TbsSkinHint::DefaultCursorHeight << true
                                << true;
    }

    void hintSitsBelowThePointerAndFlipsAtScreenEdges()
    {
        QFETCH(QPoint, pointer);
        QFETCH(int, cursorHeight);
        QFETCH(bool, flipLeft);
        QFETCH(bool, flipUp);

        // The hinted control has to reach the screen's edges, or the pointer could not rest on it
        // there.
        Scene scene(Scene::RightFillsScreen);
        scene.hint.setCursorHeight(cursorHeight);
        QVERIFY(scene.exposed());

        Scene::moveTo(scene.right, scene.right->mapFromGlobal(pointer));
        scene.adv(TbsSkinHint::ShowDelayMs);
        QVERIFY(scene.hint.isHintVisible());
        const QRect hint = scene.hint.hintWindow()->geometry();
        const int gap = TbsSkinHint::EdgeGap;
        // The size is read from the hint itself, as it depends on the font. For a hint 60 wide at
        // x 1010, the left edge belongs at 950 less the gap. Flipping up measures from the line
        // below the cursor, not from the pointer, so a flipped hint can lie over the pointer.
        const QPoint expected(flipLeft ? pointer.x() - hint.width() - gap : pointer.x(),
                              flipUp ? pointer.y() + cursorHeight - hint.height() - gap
                                     : pointer.y() + cursorHeight);
        QCOMPARE(hint.topLeft(), expected);
        QVERIFY2(ScreenGeometry.contains(hint), "the hint must stay on the screen");
    }

    void pointerOnAFlippedHintKeepsItsControl()
    {
        Scene scene(Scene::RightFillsScreen);
        QVERIFY(scene.exposed());
        // The bottom edge row of the table above, where the hint flips up.
        const QPoint pointer(300, 750);
        Scene::moveTo(scene.right, scene.right->mapFromGlobal(pointer));
        scene.adv(TbsSkinHint::ShowDelayMs);
        const QRect hint = scene.hint.hintWindow()->geometry();
        QVERIFY(ScreenGeometry.contains(hint));

        // `right` lies under this point too. The move must count as one on `right`, not as leaving
        // it for the hint's own window.
        const QPoint onHint = hint.center();
        Scene::moveTo(scene.right, scene.right->mapFromGlobal(onHint));
        QVERIFY2(scene.hint.isHintVisible(), "a hint under the pointer must not hide itself");
        scene.adv(TbsSkinHint::HideDelayMs);
        QVERIFY(!scene.hint.isHintVisible());
        // A small step that stays on `right`, so that there is a real move after the hint has
        // timed out.
        Scene::moveTo(scene.right, scene.right->mapFromGlobal(onHint + QPoint(3, 1)));
        scene.adv(TbsSkinHint::ShowDelayMs);
        QVERIFY2(!scene.hint.isHintVisible(), "still on the same control: no return");
    }

    // Under a flipped hint lie two windows: the one on top (the active one,
    // shown last) owns the control, whatever order Qt keeps its windows in.
    void pointerOnAFlippedHintLooksAtTheTopWindow()
    {
        Scene scene(Scene::RightFillsScreen);
        QVERIFY(scene.exposed());
        const QPoint pointer(300, 750);
        Scene::moveTo(scene.right, scene.right->mapFromGlobal(pointer));
        scene.adv(TbsSkinHint::ShowDelayMs);
        QVERIFY(scene.hint.isHintVisible());
        // Taken before the second window opens, while the hint is known to show.
        const QPoint onHint = scene.hint.hintWindow()->geometry().center();

        QWidget cover;
        // The same place as the form, so both windows lie under the hint and only their stacking
        // tells which control is meant.
        cover.setGeometry(ScreenBelowTop);
        QWidget *coverControl = hintedChild(&cover, cover.rect(), QStringLiteral("cover hint"));
        cover.show();
        cover.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&cover));
        // Opening and activating another window does not by itself take the hint away.
        QVERIFY(scene.hint.isHintVisible());

        Scene::moveTo(coverControl, coverControl->mapFromGlobal(onHint));
        scene.adv(TbsSkinHint::ShowDelayMs);
        QVERIFY(scene.hint.isHintVisible());
        QCOMPARE(scene.hint.hintText(), QStringLiteral("cover hint"));
    }

    // A click that opens a window under the still pointer: the hint that
    // comes back belongs to the new window's control, not the covered one.
    void windowOpenedUnderThePointerTakesOverTheHint()
    {
        Scene scene;
        QVERIFY(scene.exposed());
        scene.showOn(scene.left);
        QTest::mouseClick(scene.left, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!scene.hint.isHintVisible());
        QWidget cover;
        cover.setGeometry(FormGeometry);
        // Hints are on but neither the control nor its window has a text, so the right result is
        // no hint at all. One that still belonged to the covered control would read "left hint".
        hintedChild(&cover, cover.rect(), QString());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        // Two polls, each a full delay on: if the first only finds that another control now lies
        // under the pointer, the second still gives a wrong hint its time to appear.
        scene.adv(TbsSkinHint::ShowDelayMs);
        scene.adv(TbsSkinHint::ShowDelayMs);
        QVERIFY2(!scene.hint.isHintVisible(), qPrintable(scene.hint.hintText()));
    }

    void hiddenControlLosesItsPendingHint()
    {
        Scene scene;
        QVERIFY(scene.exposed());
        Scene::moveTo(scene.left);
        // Hidden during the wait, without a further mouse move to tell the hint that its control
        // is gone.
        scene.left->hide();
        scene.adv(TbsSkinHint::ShowDelayMs);
        QVERIFY(!scene.hint.isHintVisible());
    }

    void hintNeverTakesFocusOrActivates()
    {
        Scene scene;
        auto *edit = new QLineEdit(&scene.form);
        edit->setGeometry(220, 150, 150, 24);
        edit->show();
        scene.form.activateWindow();
        // The focus widget is that of the active window, so the form has to be active before the
        // focus can be compared.
        QVERIFY(QTest::qWaitForWindowActive(&scene.form));
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit);

        scene.showOn(scene.left);
        QVERIFY(scene.hint.isHintVisible());
        // Lets a late change of focus or activation arrive before the two checks.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(QApplication::activeWindow(), &scene.form);

        const QWidget *window = scene.hint.hintWindow();
        QVERIFY(window->isWindow());
        const Qt::WindowFlags flags = window->windowFlags();
        // The window types share bits, so the whole masked value is compared; testing the ToolTip
        // flag alone would not rule out other types.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::ToolTip);
        QVERIFY(flags.testFlag(Qt::WindowTransparentForInput));
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
    }

    void qtToolTipsAreSwallowedWhileActive()
    {
        Scene scene;
        auto *target = new ToolTipCounter(&scene.form);
        target->setGeometry(220, 150, 100, 100);
        target->setToolTip(QStringLiteral("Qt's own"));
        target->show();
        QVERIFY(scene.exposed());
        const QPoint local(10, 10);

        QHelpEvent whileActive(QEvent::ToolTip, local, target->mapToGlobal(local));
        // True although the widget counts nothing: the event was taken before it got there.
        QVERIFY(QApplication::sendEvent(target, &whileActive));
        QCOMPARE(target->toolTipEvents, 0);

        scene.hint.setActive(false);
        QHelpEvent whileInactive(QEvent::ToolTip, local, target->mapToGlobal(local));
        // With hints off the same kind of event goes through to the widget.
        QApplication::sendEvent(target, &whileInactive);
        QCOMPARE(target->toolTipEvents, 1);
    }

    void leavingTheApplicationHidesTheHint()
    {
        Scene scene;
        QVERIFY(scene.exposed());
        scene.showOn(scene.left);
        QVERIFY(scene.hint.isHintVisible());
        Scene::park();
        QVERIFY(!scene.hint.isHintVisible());
        // The pointer is outside all windows now, so waiting must not bring the hint back.
        scene.adv(TbsSkinHint::ShowDelayMs);
        QVERIFY(!scene.hint.isHintVisible());
    }

    void switchingOffHidesAndStopsHints()
    {
        Scene scene;
        QVERIFY(scene.exposed());
        scene.showOn(scene.left);
        scene.hint.setActive(false);
        QVERIFY(!scene.hint.isHintVisible());
        // Moves onto another hinted control must not start a wait either once hints are off.
        Scene::moveTo(scene.right);
        scene.adv(TbsSkinHint::ShowDelayMs);
        QVERIFY(!scene.hint.isHintVisible());
    }

    void hintWindowFitsAndPaintsItsText()
    {
        HintWindow window;
        const QString text = QStringLiteral("[C65]  Click For Full Zoom !!");
        window.setText(text);
        const QFont font = window.hintFont();
        // The dialog face, asked for by the installed family it is drawn with.
        QCOMPARE(font.family(), QFontInfo(QFont(QStringLiteral("MS Sans Serif"), 8)).family());
        QCOMPARE(font.pointSize(), 8);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));

        const QSize textSize = QFontMetrics(font).size(0, text);
        const QMargins margins = TbsSkinData::fallbackLook().hintMargins();
        // The window is exactly as large as its text plus the look's margins on each side.
        QCOMPARE(window.size(), textSize.grownBy(margins));

        const QImage image = window.grab().toImage();
        const QRgb textColor = TbsSkinData::fallbackLook().hintTextColor().rgb();
        int textPixels = 0;
        // Looks only inside the margins, so pixels at the window's border are not taken for text.
        // Each near match adds one, and the sum must exceed the 29 characters of the text.
        for (int y = margins.top(); y < image.height() - margins.bottom(); ++y)
            for (int x = margins.left(); x < image.width() - margins.right(); ++x)
                textPixels += closeTo(image.pixel(x, y), textColor);
        QVERIFY2(textPixels > text.size(), "the text must be drawn in the hint text colour");
    }

    void hintWindowIsAnnouncedAsToolTip()
    {
        Scene scene;
        QVERIFY(scene.exposed());
        scene.showOn(scene.left);
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(scene.hint.hintWindow());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::ToolTip);
        // The accessible name is the text on show, so a reader announces what the hint says.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("left hint"));
    }
};

QTEST_MAIN(TestTbsSkinHint)
#include "tst_tbsskinhint.moc"
