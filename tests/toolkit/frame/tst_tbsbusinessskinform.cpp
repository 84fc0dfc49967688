// SPDX-License-Identifier: MIT
#include "ui/look/StoredLook.h"
#include "toolkit/base/PaintTiming.h"
#include "toolkit/frame/FrameLayout.h"
#include "toolkit/frame/FrameWidget.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/look/TbsCompressedStoredSkin.h"
#include "toolkit/look/TbsSkinData.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using Button = SkinLook::CaptionButton;

namespace {

// In window coordinates the last column inside is 454 and the last row 344, one less than the
// width and height. The tests press there to hit the right and bottom borders.
const QRect DesignedGeometry(207, 152, 455, 345);
const QString Title = QStringLiteral("Phone service");
// The two title colours differ by 255 in red and 200 in green, far beyond the tolerance in
// pixelsNear(), so no pixel can count as both.
const QColor ActiveTitleColor(255, 0, 0);
const QColor InactiveTitleColor(0, 200, 0);
// Enough pixels of a title colour to be lettering.
constexpr int SomeLetters = 40;

// A window set up the way the main window uses the frame.
struct Framed
{
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TbsBusinessSkinForm *frame;
    TbsSkinData skinData;

    using Style = TbsBusinessSkinForm::FrameStyle;

    // The window is not shown here, which lets a test set a minimum height, palette, skin or
    // window system before the first show.
    explicit Framed(Style style = Style::Skinned)
    {
        form->setWindowTitle(Title);
        frame = new TbsBusinessSkinForm(form.get(), style);
        frame->setSkinData(&skinData);
        form->setGeometry(DesignedGeometry);
    }

    // Returns false if the window does not become active in time, so callers wrap it in QVERIFY.
    bool showActive()
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    // Read afresh from skinData, so it is the look in force at the time of the call: the fallback
    // until a test sets a stored skin.
    const SkinLook &look() const { return skinData.look(); }
    // In window coordinates, as mouseAt() expects them.
    QPoint buttonCentre(Button button) const { return frame->captionButtonRect(button).center(); }
    QWidget *frameWidget() const { return form->findChild<FrameWidget *>(); }

    // The fallback caption (the stored look is not loaded here) draws the
    // title in the button text colour while active, in the dark one while not.
    void colourTheTitleByActivity()
    {
        // setColor() without a colour group sets the role for all groups. Qt's own switch between
        // active and inactive palettes thus cannot change the title's colour; only the frame's
        // choice of role can.
        QPalette palette = form->palette();
        palette.setColor(QPalette::ButtonText, ActiveTitleColor);
        palette.setColor(QPalette::Dark, InactiveTitleColor);
        form->setPalette(palette);
    }
    // The caption bar between the system-menu button and the roll-up button.
    QRect titleRect() const
    {
        // right() is the last column inside the button, hence the added one. With the menu button
        // ending at 22 and roll-up starting at 400, the area starts at 23, is 377 wide and ends at
        // 399. It needs a frame that has a roll-up button.
        const int left = frame->captionButtonRect(Button::SystemMenu).right() + 1;
        return QRect(left, 0, frame->captionButtonRect(Button::RollUp).left() - left,
                     look().captionHeight());
    }
};

// Stands in for the window manager: records what the frame asks of it and
// accepts or refuses as told. An accepted request moves nothing, as under a
// real window manager before the pointer moves.
class RecordingWindowSystem : public FrameWidget::WindowSystem
{
public:
    explicit RecordingWindowSystem(bool accepting) : accepts(accepting) {}
    bool startMove(QWindow *window) override
    {
        // Recorded before answering, so a refused request is counted as well.
        moves << window;
        return accepts;
    }
    bool startResize(QWindow *window, Qt::Edges edges) override
    {
        resizes << edges;
        // A null window is refused even when accepting, though its edges have been recorded by
        // then.
        return window && accepts;
    }
    // Fixed at construction: one object either accepts every request that names a window or
    // refuses them all.
    const bool accepts;
    QList<QWindow *> moves;
    QList<Qt::Edges> resizes;
};

// Sends a mouse event to whatever is under `pos` (window coordinates), as the pointer would.
void mouseAt(QTest::MouseAction action, QWidget &form, QPoint pos,
             Qt::MouseButton button = Qt::LeftButton)
{
    // childAt() finds the innermost visible child there, or null where only the bare window lies.
    // A failed check leaves this helper but not the calling test, which goes on with the failure
    // recorded.
    QWidget *target = form.childAt(pos);
    QVERIFY2(target, "nothing under the pointer");
    // QTest takes the local point (0, 0) to mean the widget's centre, so a position must not map
    // to exactly that corner.
    const QPoint local = target->mapFrom(&form, pos);
    switch (action) {
    case QTest::MouseClick: QTest::mouseClick(target, button, {}, local); break;
    case QTest::MousePress: QTest::mousePress(target, button, {}, local); break;
    case QTest::MouseRelease: QTest::mouseRelease(target, button, {}, local); break;
    case QTest::MouseDClick: QTest::mouseDClick(target, button, {}, local); break;
    case QTest::MouseMove: QTest::mouseMove(target, local); break;
    }
}

// Presses at `pos` (window coordinates) and drags by `delta` in two steps.
// The window moves under the pointer, so each target is mapped from its
// global position at the moment it is sent.
void drag(QWidget &form, QPoint pos, QPoint delta)
{
    // Looked up once and kept for the whole drag: after a press, Qt sends the moves to the pressed
    // widget even when the pointer has left it.
    QWidget *target = form.childAt(pos);
    QVERIFY(target);
    // The fixed point that every step is measured from. If the window has followed a first step of
    // (40, -20), a second step to (80, -40) arrives only (40, -20) from the press in the widget's
    // own coordinates.
    const QPoint pressGlobal = target->mapToGlobal(target->mapFrom(&form, pos));
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFromGlobal(pressGlobal));
    // Both steps are offsets from the press and are not added up: a delta of (80, -40) sends (40,
    // -20) and then (80, -40).
    for (const QPoint &step : {delta / 2, delta})
        QTest::mouseMove(target, target->mapFromGlobal(pressGlobal + step));
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFromGlobal(pressGlobal + delta));
}

// Separators become "-" and texts keep their "&" and tab, so one comparison covers order,
// grouping, mnemonics and shortcut texts.
QStringList entriesOf(const QMenu &menu)
{
    QStringList entries;
    for (const QAction *action : menu.actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}

int pixelsNear(const QImage &image, const QRect &area, const QColor &color)
{
    // Each channel must differ by less than this. Against (255, 0, 0), a pixel of (200, 50, 50)
    // counts, while (195, 0, 0) does not, because its red is exactly 60 away.
    constexpr int Tolerance = 60;
    int count = 0;
    // bottom() and right() of a QRect are inside it, so both loops include them. The area is used
    // as image pixels and must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - color.red()) < Tolerance
                && qAbs(pixel.green() - color.green()) < Tolerance
                && qAbs(pixel.blue() - color.blue()) < Tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace

// Margins, caption height and button places are asked of the look or the frame, while points such
// as (150, 10) are fixed and must stay on the bare caption between the buttons.
class TestTbsBusinessSkinForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A popup left open would take the next test's input.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    void clientAreaFillsTheWindowInsideTheFrame()
    {
        Framed framed;
        // Put in the client area before the window is shown, at (10, 20) there, so its place in
        // the window shows how far the client area is set in.
        auto *control = new QPushButton(QStringLiteral("Go"), framed.frame->clientArea());
        control->setGeometry(10, 20, 60, 21);
        QVERIFY(framed.form->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(framed.showActive());

        const QMargins margins = framed.look().frameMargins();
        QWidget *client = framed.frame->clientArea();
        QCOMPARE(client->geometry(), framed.form->rect().marginsRemoved(margins));
        framed.form->resize(500, 400);
        // Compared with no wait after resize(), so the client area must be laid out by the time
        // that call returns.
        QCOMPARE(client->geometry(), QRect(0, 0, 500, 400).marginsRemoved(margins));
        QCOMPARE(control->mapTo(framed.form.get(), QPoint(0, 0)),
                 QPoint(margins.left() + 10, margins.top() + 20));
        const QPoint controlCentre = control->mapTo(framed.form.get(), control->rect().center());
        // childAt() gives the topmost widget, so the frame must not lie over the client area's
        // controls.
        QCOMPARE(framed.form->childAt(controlCentre), control);
    }

    void frameNeverTakesTheFocus()
    {
        Framed framed;
        auto *control = new QPushButton(QStringLiteral("Go"), framed.frame->clientArea());
        QVERIFY(framed.showActive());
        control->setFocus();
        QCOMPARE(framed.frameWidget()->focusPolicy(), Qt::NoFocus);
        // One click lands on the caption and the next on the last column, the right border.
        // Neither may take the focus from the control.
        mouseAt(QTest::MouseClick, *framed.form, QPoint(100, 10));
        mouseAt(QTest::MouseClick, *framed.form, QPoint(framed.form->width() - 1, 200));
        QCOMPARE(QApplication::focusWidget(), control);
    }

    void captionButtonsSitOnTheCaptionBar()
    {
        Framed framed;
        QVERIFY(framed.showActive());
        const QMargins margins = framed.look().frameMargins();
        // The side margins are taken off but the full caption height is kept, so a button may sit
        // anywhere in the height but not over the side borders.
        const QRect caption = QRect(0, 0, framed.form->width(), framed.look().captionHeight())
                                  .marginsRemoved(QMargins(margins.left(), 0, margins.right(), 0));
        const QRect systemMenu = framed.frame->captionButtonRect(Button::SystemMenu);
        const QRect rollUp = framed.frame->captionButtonRect(Button::RollUp);
        const QRect minimize = framed.frame->captionButtonRect(Button::Minimize);
        const QRect close = framed.frame->captionButtonRect(Button::Close);
        for (const QRect &button : {systemMenu, rollUp, minimize, close}) {
            QVERIFY2(caption.contains(button), qPrintable(QDebug::toString(button)));
            QCOMPARE(button.size(), framed.look().captionButtonSize());
            // The buttons are painted by the frame widget and are no widgets of their own, so the
            // frame widget is what lies under the pointer.
            QCOMPARE(framed.form->childAt(button.center()), framed.frameWidget());
        }
        // Strict comparisons of one button's last column with the next one's first rule out any
        // overlap. From the left the order is system menu, roll-up, minimise, close.
        QVERIFY(systemMenu.left() < framed.form->width() / 2);
        QVERIFY(close.left() > framed.form->width() / 2);
        QVERIFY(minimize.right() < close.left());
        QVERIFY(rollUp.right() < minimize.left());
    }

    void closeButtonActsOnReleaseInside_data()
    {
        // The offset is counted from the close button's centre, so (1, 1) is still on it and (-60,
        // 0) is well to its left.
        QTest::addColumn<QPoint>("releaseOffset");
        QTest::addColumn<bool>("closes");
        QTest::newRow("released on the button") << QPoint(1, 1) << true;
        QTest::newRow("dragged off before release") << QPoint(-60, 0) << false;
    }

    void closeButtonActsOnReleaseInside()
    {
        QFETCH(QPoint, releaseOffset);
        QFETCH(bool, closes);
        Framed framed;
        QVERIFY(framed.showActive());
        const QPoint centre = framed.buttonCentre(Button::Close);
        mouseAt(QTest::MousePress, *framed.form, centre);
        // The point goes to the frame widget as it is, which relies on that widget starting at the
        // window's top-left corner. The button is still held, so this is a drag.
        QTest::mouseMove(framed.frameWidget(), centre + releaseOffset);
        mouseAt(QTest::MouseRelease, *framed.form, centre + releaseOffset);
        // Checked at once: a click closes the window without the delay that a press through the
        // accessible interface has.
        QCOMPARE(framed.form->isVisible(), !closes);
    }

    void captionButtonsShowHotAndPressedStates()
    {
        Framed framed;
        QVERIFY(framed.showActive());
        const QRect close = framed.frame->captionButtonRect(Button::Close);
        // grab() renders just the button's rectangle anew at each call, so the images do not
        // depend on when the screen is painted.
        const auto paintedClose = [&] { return framed.form->grab(close).toImage(); };
        const QImage normal = paintedClose();

        QTest::mouseMove(framed.frameWidget(), close.center());
        // The hot state is polled for, as it may need further events. The pressed state below must
        // be there as soon as the press has been sent.
        QTRY_VERIFY2(paintedClose() != normal, "no hot state under the pointer");
        mouseAt(QTest::MousePress, *framed.form, close.center());
        QVERIFY2(paintedClose() != normal, "no pressed state");
        // Dragging off with the button held must bring back the normal picture, neither hot nor
        // pressed, and a release out there must not close the window.
        const QPoint off = close.center() - QPoint(60, 0);
        QTest::mouseMove(framed.frameWidget(), off);
        QCOMPARE(paintedClose(), normal);
        mouseAt(QTest::MouseRelease, *framed.form, off);
        QVERIFY(framed.form->isVisible());
    }

    void minimizeButtonMinimizesTheWindow()
    {
        Framed framed;
        QVERIFY(framed.showActive());
        mouseAt(QTest::MouseClick, *framed.form, framed.buttonCentre(Button::Minimize));
        // Tested as a flag, because windowState() may hold other states beside it.
        QVERIFY(framed.form->windowState() & Qt::WindowMinimized);
    }

    void rollUpShrinksToTheCaptionAndBack_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("roll-up button") << false;
        QTest::newRow("double-click on the caption") << true;
    }

    void rollUpShrinksToTheCaptionAndBack()
    {
        QFETCH(bool, byDoubleClick);
        Framed framed;
        // A minimum of its own must neither stop the roll-up nor be lost by it.
        framed.form->setMinimumHeight(200);
        QVERIFY(framed.showActive());
        // The button's place is asked for at each call, so the second toggle aims at where it is
        // on the rolled-up window. The caption point (150, 10) serves both times, as the caption
        // stays when the rest is gone.
        const auto toggle = [&] {
            if (byDoubleClick)
                mouseAt(QTest::MouseDClick, *framed.form, QPoint(150, 10));
            else
                mouseAt(QTest::MouseClick, *framed.form, framed.buttonCentre(Button::RollUp));
        };
        toggle();
        QVERIFY(framed.frame->isRolledUp());
        // Only the caption and the bottom border remain. A caption of 22 and a border of 4 would
        // give 26, far below the window's own minimum of 200, so that minimum cannot stay in force
        // while rolled up.
        QCOMPARE(framed.form->height(),
                 framed.look().captionHeight() + framed.look().frameMargins().bottom());
        QCOMPARE(framed.form->width(), DesignedGeometry.width());
        QVERIFY(!framed.frame->clientArea()->isVisible());

        toggle();
        QVERIFY(!framed.frame->isRolledUp());
        // Position and size must both come back exactly, not just the height.
        QCOMPARE(framed.form->geometry(), DesignedGeometry);
        QVERIFY(framed.frame->clientArea()->isVisible());
        // The window's own minimum has to be put back after the roll-up lifted it.
        QCOMPARE(framed.form->minimumHeight(), 200);
    }

    void systemMenuListsWhatApplies_data()
    {
        QTest::addColumn<Framed::Style>("style");
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<bool>("rolledUp");
        QTest::addColumn<QStringList>("entries");
        // The part after the tab is what a menu shows as the shortcut, and the "&" marks the
        // mnemonic that systemMenuMnemonicsAct() types.
        const QString close = QStringLiteral("&Close\tAlt+F4");
        const auto rolling = Framed::Style::Skinned;
        const auto maximizable = Framed::Style::SkinnedMaximizable;
        QTest::newRow("normal") << rolling << Qt::WindowNoState << false
                                << QStringList{"Mi&nimize", "Ro&llUp", "-", close};
        QTest::newRow("rolled up") << rolling << Qt::WindowNoState << true
                                   << QStringList{"Mi&nimize", "&Restore", "-", close};
        // A minimised window loses the Minimise entry but gains no Restore; that entry appears in
        // the rows that are rolled up or maximised.
        QTest::newRow("minimized") << rolling << Qt::WindowMinimized << false
                                   << QStringList{"Ro&llUp", "-", close};
        QTest::newRow("minimized, rolled up") << rolling << Qt::WindowMinimized << true
                                              << QStringList{"&Restore", "-", close};
        QTest::newRow("maximizable, normal") << maximizable << Qt::WindowNoState << false
                                             << QStringList{"Mi&nimize", "Ma&ximize", "-", close};
        // Restore comes before Minimise here, while a rolled-up window lists it after. The
        // comparison is by order, so the difference matters.
        QTest::newRow("maximizable, maximized") << maximizable << Qt::WindowMaximized << false
                                                << QStringList{"&Restore", "Mi&nimize", "-", close};
        QTest::newRow("maximizable, minimized") << maximizable << Qt::WindowMinimized << false
                                                << QStringList{"Ma&ximize", "-", close};
    }

    void systemMenuListsWhatApplies()
    {
        QFETCH(Framed::Style, style);
        QFETCH(Qt::WindowState, state);
        QFETCH(bool, rolledUp);
        QFETCH(QStringList, entries);
        Framed framed(style);
        QVERIFY(framed.showActive());
        // Rolling up comes before the state change, so the combined row minimises a window that is
        // already rolled up.
        if (rolledUp)
            framed.frame->rollUp();
        if (state != Qt::WindowNoState)
            framed.form->setWindowState(state);
        // Takes a screen position and returns with the menu still open, which is what allows its
        // entries to be read below.
        framed.frame->showSystemMenu(framed.form->mapToGlobal(QPoint(100, 10)));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(entriesOf(*menu), entries);
        // section() with index 1 gives all that follows the first tab, so "&Close\tAlt+F4" yields
        // "Alt+F4". It also requires Close to be the last entry.
        QCOMPARE(menu->actions().constLast()->text().section(QLatin1Char('\t'), 1),
                 QStringLiteral("Alt+F4"));
    }

    void maximizableFrameShowsMaximiseInPlaceOfRollUp()
    {
        Framed rolling;
        Framed maximizable(Framed::Style::SkinnedMaximizable);
        // A button that the style does not have answers with an empty rectangle. These checks need
        // no shown window, as both have the same size and look.
        QVERIFY(maximizable.frame->captionButtonRect(Button::RollUp).isEmpty());
        QVERIFY(rolling.frame->captionButtonRect(Button::Maximize).isEmpty());
        QCOMPARE(maximizable.frame->captionButtonRect(Button::Maximize),
                 rolling.frame->captionButtonRect(Button::RollUp));
        for (Button same : {Button::SystemMenu, Button::Minimize, Button::Close})
            QCOMPARE(maximizable.frame->captionButtonRect(same), rolling.frame->captionButtonRect(same));
        QCOMPARE(maximizable.frame->frameMargins(), maximizable.look().frameMargins());

        // Each draws its own button there.
        QVERIFY(rolling.showActive());
        QVERIFY(maximizable.showActive());
        const QRect place = maximizable.frame->captionButtonRect(Button::Maximize);
        QVERIFY(maximizable.form->grab(place).toImage() != rolling.form->grab(place).toImage());
    }

    void maximiseFillsTheScreenAndBack_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("maximise button") << false;
        QTest::newRow("double-click on the caption") << true;
    }

    void maximiseFillsTheScreenAndBack()
    {
        QFETCH(bool, byDoubleClick);
        Framed framed(Framed::Style::SkinnedMaximizable);
        // The stored look, for its rounded corners.
        TbsCompressedStoredSkin stored;
        // Without the resource the fallback look would stay in force and the checks on the corners
        // below would mean nothing.
        QVERIFY(stored.setStoredSkinFromResource(StoredLook::Resource));
        framed.skinData.setCompressedStoredSkin(&stored);
        QVERIFY(framed.showActive());
        // The mask must be there to begin with, or finding it empty after maximising would show
        // nothing.
        QVERIFY2(!framed.form->mask().isEmpty(), "the look's rounded corners");
        const auto toggle = [&] {
            if (byDoubleClick)
                mouseAt(QTest::MouseDClick, *framed.form, QPoint(150, 10));
            else
                mouseAt(QTest::MouseClick, *framed.form, framed.buttonCentre(Button::Maximize));
        };
        toggle();
        // The window system may carry out the change later, so state and geometry are polled for.
        QTRY_VERIFY(framed.form->isMaximized());
        QVERIFY(!framed.frame->isRolledUp());
        // availableGeometry() leaves out what the desktop reserves, such as a task bar, unlike the
        // full screen geometry used in the next test.
        QTRY_COMPARE(framed.form->geometry(), framed.form->screen()->availableGeometry());
        QCOMPARE(framed.frame->clientArea()->geometry(),
                 framed.form->rect().marginsRemoved(framed.look().frameMargins()));
        // An empty mask means the window is not clipped at all.
        QVERIFY2(framed.form->mask().isEmpty(), "square corners at the screen's edges");

        toggle();
        QTRY_VERIFY(!framed.form->isMaximized());
        QTRY_COMPARE(framed.form->geometry(), DesignedGeometry);
        // The rounded corners have to be made again for the normal size.
        QVERIFY(!framed.form->mask().isEmpty());
    }

    void fullScreenLeavesTheWholeWindowToTheClient()
    {
        Framed framed(Framed::Style::SkinnedMaximizable);
        QVERIFY(framed.showActive());
        framed.form->showFullScreen();
        // The whole screen counts here, reserved areas included, and the client area gets all of
        // it because the frame widget is hidden and the margins fall away.
        QTRY_COMPARE(framed.form->geometry(), framed.form->screen()->geometry());
        QVERIFY(!framed.frameWidget()->isVisible());
        QCOMPARE(framed.frame->clientArea()->geometry(), framed.form->rect());
        QVERIFY(framed.form->mask().isEmpty());

        // Leaving full screen must bring back the geometry, the frame widget and the margins
        // around the client area.
        framed.form->showNormal();
        QTRY_COMPARE(framed.form->geometry(), DesignedGeometry);
        QVERIFY(framed.frameWidget()->isVisible());
        QCOMPARE(framed.frame->clientArea()->geometry(),
                 framed.form->rect().marginsRemoved(framed.look().frameMargins()));
    }

    void systemMenuOpensFromTheCaption_data()
    {
        QTest::addColumn<bool>("onMenuButton");
        QTest::newRow("left click on the menu button") << true;
        QTest::newRow("right click on the caption") << false;
    }

    void systemMenuOpensFromTheCaption()
    {
        QFETCH(bool, onMenuButton);
        Framed framed;
        QVERIFY(framed.showActive());
        if (onMenuButton)
            mouseAt(QTest::MouseClick, *framed.form, framed.buttonCentre(Button::SystemMenu));
        else
            mouseAt(QTest::MouseClick, *framed.form, QPoint(150, 10), Qt::RightButton);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Minimise, roll up, the separator and Close: the separator is an action too and is
        // counted.
        QCOMPARE(entriesOf(*menu).size(), 4);
    }

    void systemMenuMnemonicsAct()
    {
        Framed framed;
        QVERIFY(framed.showActive());
        // Each pick opens a new menu, since choosing an entry closes it. The entries are therefore
        // built for the state that the previous pick left behind.
        const auto pick = [&](Qt::Key key) {
            framed.frame->showSystemMenu(framed.form->mapToGlobal(QPoint(100, 10)));
            QWidget *menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QTest::keyClick(menu, key);
        };
        // The keys are the letters after "&" in the entries: L in "Ro&llUp", R in "&Restore", N in
        // "Mi&nimize", C in "&Close". The order matters, as Restore is only offered once the
        // window is rolled up.
        pick(Qt::Key_L);
        QVERIFY(framed.frame->isRolledUp());
        pick(Qt::Key_R);
        QVERIFY(!framed.frame->isRolledUp());
        pick(Qt::Key_N);
        QVERIFY(framed.form->windowState() & Qt::WindowMinimized);
        // Close has to work from the menu of a window that is already minimised.
        pick(Qt::Key_C);
        QVERIFY(!framed.form->isVisible());
    }

    void captionDragMovesTheWindow()
    {
        Framed framed;
        QVERIFY(framed.showActive());
        const QPoint start = framed.form->pos();
        const QPoint captionPoint(150, 10);

        drag(*framed.form, captionPoint, QPoint(2, 1)); // under the drag distance
        QCOMPARE(framed.form->pos(), start);

        // The steps sent are (40, -20) and (80, -40), both from the press. A frame that added them
        // up would end at (120, -60).
        drag(*framed.form, captionPoint, QPoint(80, -40));
        QCOMPARE(framed.form->pos(), start + QPoint(80, -40));
        QCOMPARE(framed.form->size(), DesignedGeometry.size());
    }

    void systemMoveStartsOncePastTheDragDistance()
    {
        Framed framed;
        // Shared with the frame, so the test can go on reading the records after handing it over.
        auto system = std::make_shared<RecordingWindowSystem>(true);
        framed.frame->setWindowSystem(system);
        QVERIFY(framed.showActive());
        const QPoint start = framed.form->pos();
        QWidget *frame = framed.frameWidget();
        const QPoint press(150, 10);
        // Taken from the application, so the test follows the platform's setting instead of a
        // fixed number.
        const int distance = QApplication::startDragDistance();

        QTest::mousePress(frame, Qt::LeftButton, {}, press);
        QVERIFY(system->moves.isEmpty());
        // The limit itself already counts as a drag. With a distance of 10, a move of 9 asks for
        // nothing and a move of 10 starts the system move.
        QTest::mouseMove(frame, press + QPoint(distance - 1, 0));
        QVERIFY(system->moves.isEmpty());
        QTest::mouseMove(frame, press + QPoint(distance, 0));
        QCOMPARE(system->moves, QList<QWindow *>{framed.form->windowHandle()});
        // Further moves of the same press must not ask again, nor may the frame move the window
        // itself once the request was accepted.
        QTest::mouseMove(frame, press + QPoint(distance + 40, 20));
        QCOMPARE(system->moves.size(), 1);
        QCOMPARE(framed.form->pos(), start); // the window manager's to move

        // The window manager took the pointer, so the release never comes:
        // the next drag must still start.
        QTest::mousePress(frame, Qt::LeftButton, {}, press);
        // A fresh press has to clear what the unfinished drag left behind. This one goes straight
        // down, so vertical movement counts as well.
        QTest::mouseMove(frame, press + QPoint(0, distance + 5));
        QCOMPARE(system->moves.size(), 2);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, press + QPoint(0, distance + 5));
        QVERIFY(system->resizes.isEmpty());
    }

    void borderPressStartsSystemResize_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<Qt::Edges>("edges");
        // One less than the width and height gives 454 and 344, the last column and row, which lie
        // on the border. A corner press is expected to name both of its edges in one request.
        const QSize s = DesignedGeometry.size();
        QTest::newRow("right") << QPoint(s.width() - 1, 150) << Qt::Edges(Qt::RightEdge);
        QTest::newRow("bottom") << QPoint(200, s.height() - 1) << Qt::Edges(Qt::BottomEdge);
        QTest::newRow("left") << QPoint(0, 150) << Qt::Edges(Qt::LeftEdge);
        QTest::newRow("top") << QPoint(200, 0) << Qt::Edges(Qt::TopEdge);
        QTest::newRow("bottom-right") << QPoint(s.width() - 1, s.height() - 1)
                                      << (Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("top-left") << QPoint(1, 1) << (Qt::TopEdge | Qt::LeftEdge);
    }

    void borderPressStartsSystemResize()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(Qt::Edges, edges);
        Framed framed;
        auto system = std::make_shared<RecordingWindowSystem>(true);
        framed.frame->setWindowSystem(system);
        QVERIFY(framed.showActive());

        // The press alone is enough: a resize waits for no drag distance, unlike a move by the
        // caption.
        mouseAt(QTest::MousePress, *framed.form, pressAt);
        QCOMPARE(system->resizes, QList<Qt::Edges>{edges});
        // Whatever reaches the frame afterwards is the window manager's business.
        drag(*framed.form, pressAt, QPoint(30, 30));
        // The drag presses once more, which makes the second request. Its moves and its release
        // add none.
        QCOMPARE(system->resizes, (QList<Qt::Edges>{edges, edges}));
        // The recorder accepts but moves nothing, so an unchanged geometry shows that the frame
        // left the resizing to it.
        QCOMPARE(framed.form->geometry(), DesignedGeometry);
        QVERIFY(system->moves.isEmpty());
    }

    void refusedSystemCallsFallBackToTheFrame()
    {
        Framed framed;
        // Refuses everything, so the frame has to do the moving and resizing itself.
        auto system = std::make_shared<RecordingWindowSystem>(false);
        framed.frame->setWindowSystem(system);
        QVERIFY(framed.showActive());
        const QSize s = DesignedGeometry.size();

        drag(*framed.form, QPoint(150, 10), QPoint(60, 30));
        // Two moves follow the press but only one request is made: once refused, the frame carries
        // the drag on alone and does not ask again.
        QCOMPARE(system->moves.size(), 1);
        // The origin goes from (207, 152) to (267, 182), the full delta.
        QCOMPARE(framed.form->geometry(), DesignedGeometry.translated(60, 30));

        drag(*framed.form, QPoint(s.width() - 1, s.height() - 1), QPoint(20, 10));
        QCOMPARE(system->resizes, QList<Qt::Edges>{Qt::BottomEdge | Qt::RightEdge});
        // Dragging the corner moves only the right and bottom edges: the size grows from 455 by
        // 345 to 475 by 355 and the origin stays at (267, 182).
        QCOMPARE(framed.form->geometry(), DesignedGeometry.translated(60, 30).adjusted(0, 0, 20, 10));
    }

    void doubleClickRollsUpWithoutASystemMove()
    {
        Framed framed;
        auto system = std::make_shared<RecordingWindowSystem>(true);
        framed.frame->setWindowSystem(system);
        QVERIFY(framed.showActive());
        QWidget *frame = framed.frameWidget();
        // A real double-click wobbles a little, less than the drag distance.
        const QPoint first(150, 10);
        // One pixel short of the drag distance, the largest sideways wobble that must not start a
        // move.
        const QPoint second = first + QPoint(QApplication::startDragDistance() - 1, 0);
        QTest::mousePress(frame, Qt::LeftButton, {}, first);
        QTest::mouseMove(frame, second);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, second);
        QTest::mouseDClick(frame, Qt::LeftButton, {}, second);
        QVERIFY(framed.frame->isRolledUp());
        QVERIFY(system->moves.isEmpty());
    }

    void borderDragResizesTheWindow_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        // adjusted() shifts the left, top, right and bottom edges in that order. Dragging the
        // right edge by (40, 7) widens the window by 40, and the 7 along the edge is ignored.
        const QRect g = DesignedGeometry;
        QTest::newRow("right edge") << QPoint(g.width() - 1, 150) << QPoint(40, 7)
                                    << g.adjusted(0, 0, 40, 0);
        QTest::newRow("bottom edge") << QPoint(200, g.height() - 1) << QPoint(9, 30)
                                     << g.adjusted(0, 0, 0, 30);
        QTest::newRow("bottom-right corner") << QPoint(g.width() - 1, g.height() - 1)
                                             << QPoint(25, 35) << g.adjusted(0, 0, 25, 35);
        // A left or top drag moves the origin and keeps the opposite edge in place. Here x goes
        // from 207 to 187 and the width from 455 to 475.
        QTest::newRow("left edge") << QPoint(0, 150) << QPoint(-20, 5) << g.adjusted(-20, 0, 0, 0);
        QTest::newRow("top edge") << QPoint(200, 0) << QPoint(3, -10) << g.adjusted(0, -10, 0, 0);
        // (0, 0) would be taken by QTest as "the centre".
        QTest::newRow("top-left corner") << QPoint(1, 1) << QPoint(10, 12)
                                         << g.adjusted(10, 12, 0, 0);
    }

    void borderDragResizesTheWindow()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        Framed framed;
        QVERIFY(framed.showActive());
        drag(*framed.form, pressAt, delta);
        QCOMPARE(framed.form->geometry(), expected);
        // The client area must have followed the new size and not only the outer window.
        QCOMPARE(framed.frame->clientArea()->geometry(),
                 framed.form->rect().marginsRemoved(framed.look().frameMargins()));
    }

    void resizeStopsAtAUsableMinimum()
    {
        Framed framed;
        QVERIFY(framed.showActive());
        // Further than the window is large, so the drag is bound to run into the minimum.
        drag(*framed.form, QPoint(DesignedGeometry.width() - 1, DesignedGeometry.height() - 1),
             QPoint(-1000, -1000));
        // The minimum is asked of the same look that the frame uses, so no size is written down
        // here.
        const QSize minimum = FrameLayout(framed.look(), framed.form->size()).minimumSize();
        QCOMPARE(framed.form->size(), minimum);
        // The right and bottom edges were dragged, so stopping short must not push the top-left
        // corner.
        QCOMPARE(framed.form->pos(), DesignedGeometry.topLeft());
        // Every caption button is still whole and apart from its neighbours.
        const QRect systemMenu = framed.frame->captionButtonRect(Button::SystemMenu);
        const QRect rollUp = framed.frame->captionButtonRect(Button::RollUp);
        QVERIFY(systemMenu.right() < rollUp.left());
        QVERIFY(framed.frame->captionButtonRect(Button::Close).right() < minimum.width());
    }

    void windowManagerResizesNoSmallerThanTheFrameAllows()
    {
        Framed framed;
        framed.form->setMinimumHeight(200);
        QVERIFY(framed.showActive());
        // The frame's minimum and the window's own of 200 apply together: the width is held by the
        // frame's and the height by the window's.
        const QSize minimum = FrameLayout(framed.look(), framed.form->size()).minimumSize();
        // What a window manager honouring the window's size hints can do.
        framed.form->resize(1, 1);
        QCOMPARE(framed.form->size(), QSize(minimum.width(), 200));
        // Rolling up has to lift the limits for a while, and restoring must bring back both, the
        // frame's width as well as the window's height.
        framed.frame->rollUp();
        framed.frame->restore();
        framed.form->resize(1, 1);
        QCOMPARE(framed.form->size(), QSize(minimum.width(), 200));
    }

    void noResizeWhileRolledUp_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::newRow("by the frame") << false;
        QTest::newRow("by the window manager") << true;
    }

    void noResizeWhileRolledUp()
    {
        QFETCH(bool, windowManager);
        Framed framed;
        // The column decides whether the recorder accepts. When it refuses, a resize could only
        // come from the frame itself, so the two rows cover both ways.
        auto system = std::make_shared<RecordingWindowSystem>(windowManager);
        framed.frame->setWindowSystem(system);
        QVERIFY(framed.showActive());
        framed.frame->rollUp();
        const QRect rolled = framed.form->geometry();
        // Aimed at the corner and then at the bottom edge of the rolled-up window, whose last row
        // is worked out from its present height.
        drag(*framed.form, QPoint(rolled.width() - 1, rolled.height() - 1), QPoint(50, 60));
        drag(*framed.form, QPoint(200, rolled.height() - 1), QPoint(0, 60));
        QCOMPARE(framed.form->size(), rolled.size());
        // The request must not even be made, whichever way it would have been answered.
        QVERIFY(system->resizes.isEmpty());
    }

    void borderShowsTheResizeCursor_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<Qt::CursorShape>("shape");
        const QSize s = DesignedGeometry.size();
        // Opposite edges share a cursor, while corners need the diagonal that runs through them:
        // SizeFDiagCursor for bottom-right and SizeBDiagCursor for bottom-left.
        QTest::newRow("right") << QPoint(s.width() - 1, 150) << Qt::SizeHorCursor;
        QTest::newRow("left") << QPoint(0, 150) << Qt::SizeHorCursor;
        QTest::newRow("bottom") << QPoint(200, s.height() - 1) << Qt::SizeVerCursor;
        QTest::newRow("bottom-right") << QPoint(s.width() - 1, s.height() - 1)
                                      << Qt::SizeFDiagCursor;
        QTest::newRow("bottom-left") << QPoint(0, s.height() - 1) << Qt::SizeBDiagCursor;
        QTest::newRow("caption") << QPoint(150, 10) << Qt::ArrowCursor;
    }

    void borderShowsTheResizeCursor()
    {
        QFETCH(QPoint, pos);
        QFETCH(Qt::CursorShape, shape);
        Framed framed;
        QVERIFY(framed.showActive());
        QTest::mouseMove(framed.frameWidget(), pos);
        // Polled, because the cursor may change only once the move has been processed.
        QTRY_COMPARE(framed.frameWidget()->cursor().shape(), shape);
    }

    void fallbackCaptionFontIsFourteenPixelsHigh()
    {
        const QFont font = FrameWidget::fallbackCaptionFont();
        QVERIFY(font.bold());
        // QFontMetrics::height() is ascent plus descent, so 14 is the height of a line and not the
        // font's pixel size.
        QCOMPARE(QFontMetrics(font).height(), 14);
    }

    void captionShowsTheTitleInTheActivityColour()
    {
        Framed framed;
        framed.colourTheTitleByActivity();
        QVERIFY(framed.showActive());
        const QRect title = framed.titleRect();

        // grab() renders the window at this moment, so this test covers what the frame would draw
        // and not whether it repaints by itself. The next test covers the screen.
        QImage shot = framed.form->grab().toImage();
        QVERIFY2(pixelsNear(shot, title, ActiveTitleColor) > SomeLetters, "no title while active");
        // The other colour must be wholly absent, so a title drawn in both colours fails too.
        QCOMPARE(pixelsNear(shot, title, InactiveTitleColor), 0);

        // A second window takes the activation away; the framed one stays open and must now use
        // the inactive colour.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        shot = framed.form->grab().toImage();
        QVERIFY2(pixelsNear(shot, title, InactiveTitleColor) > SomeLetters,
                 "no title while inactive");
        QCOMPARE(pixelsNear(shot, title, ActiveTitleColor), 0);
    }

    // What the screen shows, not a fresh rendering: from the first paint of a
    // window whose paint waits for its activation, the caption on the screen
    // is drawn active exactly while the window is active.
    void captionOnTheScreenFollowsTheActivation()
    {
        Framed framed;
        framed.colourTheTitleByActivity();
        framed.form->show();
        PaintTiming::paintAfterQueuedEvents(framed.form.get());
        framed.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(framed.form.get()));
        const QRect title = framed.titleRect();
        const auto titleInColour = [&](const QColor &colour) {
            // Reads the pixels from the screen at each call, so polling with this lambda sees a
            // repaint as soon as it has arrived.
            const QImage screen = framed.form->screen()->grabWindow(framed.form->winId()).toImage();
            return pixelsNear(screen, title, colour);
        };

        QTRY_VERIFY2(titleInColour(ActiveTitleColor) > SomeLetters, "no active title on the screen");
        // Not polled: once the active title is on the screen, nothing of the inactive one may
        // remain beneath it.
        QCOMPARE(titleInColour(InactiveTitleColor), 0);

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY2(titleInColour(InactiveTitleColor) > SomeLetters, "no inactive title on the screen");
        QCOMPARE(titleInColour(ActiveTitleColor), 0);

        // Going back to active checks that the repaint works in both directions, not just on
        // losing the activation.
        framed.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(framed.form.get()));
        QTRY_VERIFY2(titleInColour(ActiveTitleColor) > SomeLetters, "title not active again");
        QCOMPARE(titleInColour(InactiveTitleColor), 0);
    }
};

QTEST_MAIN(TestTbsBusinessSkinForm)
#include "tst_tbsbusinessskinform.moc"
