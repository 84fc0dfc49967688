// SPDX-License-Identifier: MIT
#pragma once

// A random but seeded user: every event is one thing a person can do to the
// program with keyboard and mouse, or to its windows through the desktop
// (moving the preview, resizing, minimising, the task bar). Its time is the
// soak's clock, which Qt's timers run on too.
#include "soak/SoakClock.h"
#include "soak/SoakQtTimings.h"

#include "toolkit/controls/TbsSkinButton.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/selector/TbsSkinComboBox.h"
#include "ui/abt.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/WindowShow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>
#include <random>

// Turns a stream of seeded random numbers into user events, one for each call of act(), which
// moves the shared clock on, draws an action by weight and returns a text saying what was done.
// The actions send input to the main window, the preview, about or an open popup, or call the
// forms directly; one that finds its target hidden does nothing and says so. Each random choice
// goes through below() on a single generator, so adding, removing or reordering a draw changes
// what an existing seed replays. closeWithAltF4() belongs after the last act().
class SoakUser
{
public:
    // The main window must exist by now: m_qtTimings reads Form1 and its selector while it is
    // being constructed. The clock is kept by reference and has to outlive the user.
    SoakUser(quint32 seed, SoakClock &clock) : m_random(seed), m_clock(clock), m_qtTimings(clock) {}

    // Does one random thing; returns what, for the failure message.
    QString act()
    {
        using Action = QString (SoakUser::*)();
        // A weight is a share of the sum of all weights, not a percentage: they add up to 105, so
        // a key press comes in 30 of 105 events. The sum is computed below, so a new row needs no
        // other change.
        struct Weighted { int weight; Action action; };
        static constexpr Weighted actions[] = {
            {30, &SoakUser::pressKey},        {30, &SoakUser::useMouse},
            {4, &SoakUser::turnWheel},        {4, &SoakUser::toggleList},
            {4, &SoakUser::pickListRow},      {6, &SoakUser::clickPicture},
            {3, &SoakUser::movePreview},      {2, &SoakUser::closePreview},
            {2, &SoakUser::clickAbout},       {2, &SoakUser::closeAbout},
            {3, &SoakUser::rollWindow},       {3, &SoakUser::clickCaptionButton},
            {1, &SoakUser::minimizeWindow},   {3, &SoakUser::resizeWindow},
            {2, &SoakUser::bringBack},        {6, &SoakUser::waitAWhile},
        };
        int total = 0;
        for (const Weighted &w : actions)
            total += w.weight;
        // Moves on by 0 to 79 ms. This draw comes before the choice of action, so the event
        // already sees the new time.
        m_clock.advance(below(MostBetweenEventsMs)); // hands take a moment between events
        int pick = below(total);
        // Walks the table, taking each weight off until the pick falls inside one. A pick of 62
        // passes the two rows of 30, leaving 2, which is below the 4 of turnWheel.
        for (const Weighted &w : actions) {
            if (pick < w.weight)
                return (this->*w.action)();
            pick -= w.weight;
        }
        // The pick starts below the total, so some row has returned by now; this satisfies the
        // compiler.
        return {};
    }

    // The last event of all: Alt+F4 on the main window ends the program.
    void closeWithAltF4()
    {
        // Earlier events may have closed or minimised the main window, so it is shown first. The
        // key then goes to its own handle and not through keyWindow(), which would prefer an open
        // popup.
        showWindow(Form1);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F4, Qt::AltModifier);
    }

private:
    // Both times are exclusive bounds, as they are passed to below(): the longest pause is 2999
    // ms.
    static constexpr int LongestPauseMs = 3000;
    static constexpr int MostBetweenEventsMs = 80;
    static constexpr int LargestSide = 3000;
    // The least size clickPicture() gives the main window before it looks for the picture.
    static constexpr QSize DesignedSize{455, 345};

    // Gives 0 to n - 1; n must be above 0, as a remainder by zero is undefined. The plain
    // remainder is used because the results of the standard distributions differ between library
    // implementations, and a seed would then replay differently.
    int below(int n) { return int(m_random() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }

    static QString keyName(int key, Qt::KeyboardModifiers modifiers)
    {
        // Qt keeps modifiers and key code in separate bits, so joining them gives one combination,
        // such as Alt+Down.
        return QKeySequence(int(modifiers) | key).toString();
    }

    // Keys go where the desktop sends them: the open list or menu, else the
    // window with the focus.
    static QWindow *keyWindow()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        if (QWindow *focus = QGuiApplication::focusWindow())
            return focus;
        // With no popup and no focused window, keys still go to the main window. Its handle can be
        // null before the window is first created, which is why pressKey() checks the result.
        return Form1->windowHandle();
    }

    QString pressKey()
    {
        static constexpr int keys[] = {
            Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Enter,
            Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Home, Qt::Key_End,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F4, Qt::Key_F11, Qt::Key_Alt, Qt::Key_Menu};
        // In 40 of 100 cases a letter, as Qt numbers A to Z without gaps; otherwise one of the
        // keys above, each equally likely.
        int key = chance(40) ? Qt::Key_A + below(26) : keys[below(std::size(keys))];
        Qt::KeyboardModifiers modifiers;
        if (chance(20))
            modifiers |= Qt::AltModifier;
        if (chance(5))
            modifiers |= Qt::ShiftModifier;
        if (chance(5))
            modifiers |= Qt::ControlModifier;
        // Only the key is replaced and Alt stays, so the window gets Alt+Down, the combination
        // toggleList() sends. The returned text is built afterwards and names the key really sent.
        if (key == Qt::Key_F4 && (modifiers & Qt::AltModifier))
            key = Qt::Key_Down; // Alt+F4 comes last of all
        QWindow *window = keyWindow();
        if (!window)
            return QStringLiteral("key: no window");
        QTest::keyClick(window, Qt::Key(key), modifiers);
        return QStringLiteral("key %1 to %2").arg(keyName(key, modifiers), window->objectName());
    }

    // A window the pointer can reach: the open list or menu, the preview,
    // about and the main window (hints let the pointer through).
    QWidget *pointerWindow()
    {
        // In the other 20 of 100 cases the choice falls among all visible windows, the popup
        // included, so a click can also land elsewhere while a list or menu is open.
        if (QWidget *popup = QApplication::activePopupWidget(); popup && chance(80))
            return popup;
        QList<QWidget *> windows;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowType() != Qt::ToolTip)
                windows.append(window);
        }
        // Qt keeps its windows in a hash; a fixed order keeps the seed's run
        // the same from one start to the next.
        std::sort(windows.begin(), windows.end(), [](const QWidget *a, const QWidget *b) {
            // The class name is wrapped in QByteArray to compare its text; two bare char pointers
            // would compare by address, which changes from run to run.
            return std::make_pair(QByteArray(a->metaObject()->className()), a->objectName())
                   < std::make_pair(QByteArray(b->metaObject()->className()), b->objectName());
        });
        // The empty case is caught first because below() cannot take 0; callers get null and
        // report that there was no window.
        return windows.isEmpty() ? nullptr : windows[below(windows.size())];
    }

    // Somewhere on a control of the window (every visible one is as likely),
    // or anywhere on the window including its frame and empty places.
    QPoint placeOn(QWidget *window)
    {
        QWidget *target = window;
        // findChildren() goes down through all levels, so nested controls count too. In the other
        // 30 of 100 cases, or with no usable control, the target stays the window itself.
        if (chance(70)) {
            QList<QWidget *> controls;
            for (QWidget *child : window->findChildren<QWidget *>()) {
                if (child->isVisible() && !child->rect().isEmpty())
                    controls.append(child);
            }
            if (!controls.isEmpty())
                target = controls[below(controls.size())];
        }
        // An empty target is treated as one pixel, so that below() gets at least 1. For a width of
        // 100 the offset is 0 to 99, which stays inside the area.
        const QRect area = target->rect().isEmpty() ? QRect(0, 0, 1, 1) : target->rect();
        const QPoint local(area.left() + below(area.width()), area.top() + below(area.height()));
        QPoint place = target->mapTo(window, local);
        if (place.isNull())
            place = QPoint(0, 1); // QTest reads (0, 0) as "the middle"
        return place;
    }

    Qt::MouseButton anyButton()
    {
        const int roll = below(100);
        // A single roll decides: 0 to 79 is left, 80 to 94 right and 95 to 99 middle.
        return roll < 80 ? Qt::LeftButton : roll < 95 ? Qt::RightButton : Qt::MiddleButton;
    }

    QString useMouse()
    {
        QWidget *widget = pointerWindow();
        if (!widget)
            return QStringLiteral("mouse: no window");
        QWindow *window = widget->windowHandle();
        const QPoint place = placeOn(widget);
        const Qt::MouseButton button = anyButton();
        // Built before the event is sent, so it describes the widget as it was when the user
        // reached for it, even if the event closes it.
        const QString where = QStringLiteral(" on %1 at %2,%3")
                                  .arg(widget->objectName()).arg(place.x()).arg(place.y());
        switch (below(6)) {
        case 0:
            QTest::mouseMove(window, place);
            return QStringLiteral("move") + where;
        case 1:
            // A press alone leaves the button down while other events follow, and a release may
            // come with no press before it, so the program also meets unfinished gestures.
            QTest::mousePress(window, button, {}, place);
            return QStringLiteral("press %1").arg(int(button)) + where;
        case 2:
            release(window, button, place);
            return QStringLiteral("release %1").arg(int(button)) + where;
        case 3:
            QTest::mouseClick(window, button, {}, place);
            return QStringLiteral("click %1").arg(int(button)) + where;
        case 4:
            QTest::mouseDClick(window, button, {}, place);
            return QStringLiteral("double-click %1").arg(int(button)) + where;
        default:
            // The text gives both ends of the drag: drag() names the last point and this adds the
            // first.
            return drag(window, place, button) + where;
        }
    }

    // Press, a few moves anywhere (off the window too), release: moves,
    // resizes and rolls windows through their frames.
    QString drag(QWindow *window, QPoint from, Qt::MouseButton button)
    {
        QTest::mousePress(window, button, {}, from);
        QPoint at = from;
        const int steps = 1 + below(4);
        // The press or a move may hide the window, for instance by closing a popup; the moves then
        // stop, and the release below is left out too.
        for (int i = 0; i < steps && window->isVisible(); ++i) {
            // Each step is relative to the last point, from -200 to 200 on either axis, so four
            // steps can end up to 800 pixels away on an axis.
            at += QPoint(below(401) - 200, below(401) - 200);
            if (at.isNull())
                at = QPoint(0, 1);
            QTest::mouseMove(window, at);
        }
        if (window->isVisible())
            release(window, button, at);
        return QStringLiteral("drag %1 to %2,%3").arg(int(button)).arg(at.x()).arg(at.y());
    }

    void release(QWindow *window, Qt::MouseButton button, QPoint place)
    {
        // Sent through m_qtTimings, which sets Qt's double-click interval by the soak's clock
        // while the selector's list is open. The lambda runs before the call returns, so capturing
        // by reference holds.
        m_qtTimings.release([&] { QTest::mouseRelease(window, button, {}, place); });
    }

    QString turnWheel()
    {
        QWidget *window = pointerWindow();
        if (!window)
            return QStringLiteral("wheel: no window");
        const QPoint place = placeOn(window);
        // The event below goes straight to a widget and not through the window, so the widget
        // under the pointer is looked up here; childAt() gives null where only the window itself
        // lies.
        QWidget *target = window->childAt(place);
        if (!target)
            target = window;
        const QPoint local = target->mapFrom(window, place);
        // Usually one full notch of 120, up or down; otherwise 1 to 240, like the partial steps of
        // fine-grained wheels. A draw of 44 with the negative sign gives -45.
        const int delta = (chance(50) ? 1 : -1) * (chance(70) ? 120 : 1 + below(240));
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        return QStringLiteral("wheel %1 on %2").arg(delta).arg(target->objectName());
    }

    QString toggleList()
    {
        if (!Form1->model1->isVisible())
            return QStringLiteral("list: selector not visible");
        showWindow(Form1);
        Form1->model1->setFocus();
        // With a popup open, keyWindow() picks that popup, so the same event reaches the open
        // list; otherwise the key goes to the focused window, hence showing the window and setting
        // the focus first.
        QTest::keyClick(keyWindow(), Qt::Key_Down, Qt::AltModifier);
        return QStringLiteral("Alt+Down on the selector");
    }

    QString pickListRow()
    {
        QAbstractItemView *list = Form1->model1->view();
        if (!list->isVisible())
            return QStringLiteral("pick: list closed");
        const int row = below(Form1->model1->count());
        const QRect rowRect = list->visualRect(list->model()->index(row, 0));
        if (rowRect.isEmpty())
            return QStringLiteral("pick: row %1 scrolled away").arg(row);
        QWidget *popup = list->window();
        // The row's rectangle is in the viewport's coordinates, but the click goes to the popup's
        // window, so the point has to be mapped.
        QPoint place = list->viewport()->mapTo(popup, rowRect.center());
        QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, place);
        return QStringLiteral("pick row %1").arg(row);
    }

    // The user who wants the preview first unrolls the window and makes it
    // big enough to show the picture.
    QString clickPicture()
    {
        // isHidden() asks about the panel alone, where isVisible() would also be false while the
        // main window is closed. A closed window with a chosen model therefore goes on and is
        // shown again.
        if (Form1->bsSkinPanel2->isHidden())
            return QStringLiteral("picture: nothing chosen yet");
        showWindow(Form1);
        Form1->bsBusinessSkinForm1->restore();
        // Grows each side separately and shrinks neither: a window of 300 by 900 with a small
        // minimum becomes 455 by 900.
        Form1->resize(Form1->size().expandedTo(Form1->minimumSizeHint()).expandedTo(DesignedSize));
        if (!Form1->Image1->isVisible())
            return QStringLiteral("picture: not visible");
        const QPoint place = Form1->Image1->mapTo(Form1, Form1->Image1->rect().center());
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, place);
        return QStringLiteral("click the main picture");
    }

    QString movePreview()
    {
        if (!Form2->isVisible())
            return QStringLiteral("move preview: hidden");
        // Full screen it has no caption to drag, and window managers keep it in place.
        if (Form2->isFullScreen())
            return QStringLiteral("move preview: full screen");
        // Gives x from -300 to 1099 and y from -300 to 799, so the preview can lie partly beyond
        // the left or top edge of the screen.
        Form2->move(below(1400) - 300, below(1100) - 300);
        return QStringLiteral("move preview to %1,%2").arg(Form2->x()).arg(Form2->y());
    }

    QString closePreview()
    {
        if (!Form2->isVisible())
            return QStringLiteral("close preview: hidden");
        if (chance(50))
            QTest::mouseClick(Form2->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
        else
            Form2->close(); // the desktop's close button
        return QStringLiteral("close the preview");
    }

    QString clickAbout()
    {
        // Unlike clickPicture(), this does not bring the main window back first; while it is
        // closed the event does nothing.
        if (!Form1->bsSkinButton1->isVisible())
            return QStringLiteral("about button: not visible");
        const QPoint place = Form1->bsSkinButton1->mapTo(Form1, Form1->bsSkinButton1->rect().center());
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, place);
        return QStringLiteral("click About");
    }

    QString closeAbout()
    {
        if (!about->isVisible())
            return QStringLiteral("close about: hidden");
        QWidget *ok = about->bsSkinButton1;
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, ok->mapTo(about, ok->rect().center()));
        return QStringLiteral("click OK on about");
    }

    QString rollWindow()
    {
        TbsBusinessSkinForm *frame = Form1->bsBusinessSkinForm1;
        // The frame is called whatever its state, so it can be told to roll up when already rolled
        // up, or to restore when it is not.
        switch (below(3)) {
        case 0:
            frame->rollUp();
            return QStringLiteral("roll up");
        case 1:
            frame->restore();
            return QStringLiteral("roll down");
        default:
            frame->toggleRollUp();
            return QStringLiteral("toggle roll-up");
        }
    }

    QString clickCaptionButton()
    {
        static constexpr SkinLook::CaptionButton buttons[] = {
            SkinLook::CaptionButton::SystemMenu, SkinLook::CaptionButton::RollUp,
            SkinLook::CaptionButton::Minimize, SkinLook::CaptionButton::Close};
        const SkinLook::CaptionButton button = buttons[below(std::size(buttons))];
        const QRect rect = Form1->bsBusinessSkinForm1->captionButtonRect(button);
        // An empty rectangle has no centre worth clicking. After a click on Close the main window
        // may be gone until an action that calls showWindow() brings it back.
        if (rect.isEmpty() || !Form1->isVisible())
            return QStringLiteral("caption button: none");
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, rect.center());
        return QStringLiteral("caption button %1").arg(int(button));
    }

    QString minimizeWindow()
    {
        Form1->bsBusinessSkinForm1->minimize();
        return QStringLiteral("minimise");
    }

    QString resizeWindow()
    {
        // Sides spread evenly over their logarithm: as many tiny as huge ones.
        const auto side = [this] { return int(std::exp(std::log(double(LargestSide)) * below(1001) / 1000.0)); };
        // A draw of 0 gives a side of 1, 500 gives 54 and 1000 about 3000, so around half of the
        // sides are under 55 pixels. The text reads the size back, since a minimum size can make
        // it larger than asked.
        Form1->resize(side(), side());
        return QStringLiteral("resize to %1x%2").arg(Form1->width()).arg(Form1->height());
    }

    // The task bar: the main window back and active (also after it closed).
    QString bringBack()
    {
        showWindow(Form1);
        return QStringLiteral("task bar: main window");
    }

    QString waitAWhile()
    {
        // Adds 0 to 2999 ms to the pause act() has already made. The text gives the clock's
        // reading afterwards, not the length of the wait.
        m_clock.advance(below(LongestPauseMs));
        return QStringLiteral("wait until %1 ms").arg(m_clock.now());
    }

    // The C++ standard fixes this generator's sequence for a given seed, which replaying a failure
    // relies on.
    std::mt19937 m_random;
    SoakClock &m_clock;
    // Watches the selector and its list through event filters for as long as this object lives; Qt
    // removes them when it is destroyed.
    SoakQtTimings m_qtTimings;
};
