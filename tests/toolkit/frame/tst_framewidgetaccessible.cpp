// SPDX-License-Identifier: MIT
// The skinned caption's buttons as assistive tools see them: push buttons
// named for what they do, where they are painted, each with a press action
// that does what a click on it does.
#include "toolkit/frame/FrameWidget.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/look/TbsSkinData.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

#include <memory>

using Button = SkinLook::CaptionButton;

namespace {

// A window framed the way the main window is.
struct Framed
{
    // The fixture owns the window and does not delete frame itself. Members are destroyed in
    // reverse order of declaration, so skinData goes before the window does.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TbsBusinessSkinForm *frame;
    TbsSkinData skinData;

    // The frame and its skin are in place before the window gets its geometry and is shown, so the
    // first show is already a framed one.
    explicit Framed(QPoint place = QPoint(207, 152),
                    TbsBusinessSkinForm::FrameStyle style = TbsBusinessSkinForm::FrameStyle::Skinned)
    {
        form->setWindowTitle(QStringLiteral("Phone service"));
        frame = new TbsBusinessSkinForm(form.get(), style);
        frame->setSkinData(&skinData);
        form->setGeometry(QRect(place, QSize(455, 345)));
        form->show();
        form->activateWindow();
        // A window that does not become active in time is not reported here; the test carries on
        // and its own checks decide.
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(form.get());
    }

    // Searches all descendants of the window by type, and gives null if there is no FrameWidget
    // among them.
    FrameWidget *frameWidget() const { return form->findChild<FrameWidget *>(); }
    // Qt keeps the interface in its own cache and owns it, so callers must not delete it.
    QAccessibleInterface *frameInterface() const
    {
        return QAccessible::queryAccessibleInterface(frameWidget());
    }
    // The caption button's interface, found by its name as a reader would.
    QAccessibleInterface *button(const QString &name) const
    {
        // Only direct children are searched, and the name must match exactly. A button whose name
        // changes with the window's state is found only under its present name; no match gives
        // nullptr.
        QAccessibleInterface *caption = frameInterface();
        for (int i = 0; i < caption->childCount(); ++i) {
            QAccessibleInterface *child = caption->child(i);
            if (child && child->text(QAccessible::Name) == name)
                return child;
        }
        return nullptr;
    }
    void click(Button which) const
    {
        // captionButtonRect() answers in window coordinates, while the click needs the frame
        // widget's own, hence the mapping.
        const QPoint centre = frame->captionButtonRect(which).center();
        QTest::mouseClick(frameWidget(), Qt::LeftButton, {}, frameWidget()->mapFrom(form.get(), centre));
    }

    // What has become of the window, in words.
    QString outcome() const
    {
        // Facts are gathered in a fixed order and joined, so a window both rolled up and minimised
        // reads "rolled up, minimised". A test that expects a single fact therefore also checks
        // that none of the others holds.
        QStringList facts;
        if (const auto *menu = form->findChild<QMenu *>(QStringLiteral("systemMenu")); menu && menu->isVisible()) {
            // The menu's place is taken relative to the window, so windows at different places can
            // be compared. With the window at 20,20 and the menu at 25,40 this gives "5,20".
            const QPoint at = menu->pos() - form->pos();
            facts << QStringLiteral("menu open at %1,%2").arg(at.x()).arg(at.y());
        }
        if (frame->isRolledUp())
            facts << QStringLiteral("rolled up");
        if (form->isMaximized())
            facts << QStringLiteral("maximised");
        if (form->windowState() & Qt::WindowMinimized)
            facts << QStringLiteral("minimised");
        // Qt still counts a minimised window as visible, so this fact means hidden or closed. The
        // widget itself lives on, as the fixture owns it.
        if (!form->isVisible())
            facts << QStringLiteral("closed");
        return facts.isEmpty() ? QStringLiteral("as it was") : facts.join(QStringLiteral(", "));
    }
};

} // namespace

// Each test builds its own Framed, so no window state passes from one to the next. An open popup
// belongs to the whole application, which is why cleanup() deals with it.
class TestFrameWidgetAccessible : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot after every test function and data row. pressDoesWhatAClickDoes()
    // also calls it by hand between its two windows.
    void cleanup()
    {
        // A menu left open would take the next test's input.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    void captionButtonsArePushButtonsWhereTheyArePainted_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("system menu") << Button::SystemMenu << QStringLiteral("System menu");
        QTest::newRow("roll up") << Button::RollUp << QStringLiteral("Roll up");
        QTest::newRow("minimise") << Button::Minimize << QStringLiteral("Minimise");
        QTest::newRow("close") << Button::Close << QStringLiteral("Close");
    }

    void captionButtonsArePushButtonsWhereTheyArePainted()
    {
        QFETCH(Button, button);
        QFETCH(QString, name);
        Framed framed;
        QAccessibleInterface *accessible = framed.button(name);
        QVERIFY2(accessible, qPrintable(name));
        QVERIFY(accessible->isValid());
        QCOMPARE(accessible->role(), QAccessible::PushButton);
        QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
        // The painted rectangle is in window coordinates and the interface answers in screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect painted = framed.frame->captionButtonRect(button);
        QCOMPARE(accessible->rect(), QRect(framed.form->mapToGlobal(painted.topLeft()), painted.size()));
        QCOMPARE(accessible->parent(), framed.frameInterface());
        // The child index has to equal the enumerator's numeric value, so reordering CaptionButton
        // or the children changes what this line expects.
        QCOMPARE(framed.frameInterface()->indexOfChild(accessible), int(button));
        // childAt() takes screen coordinates, as rect() gives them. This is the way back from a
        // point on the screen to the same object.
        QCOMPARE(framed.frameInterface()->childAt(accessible->rect().center().x(),
                                                  accessible->rect().center().y()),
                 accessible);
        QCOMPARE(accessible->window(), framed.form->windowHandle());
        QVERIFY(!accessible->state().invisible);
        QCOMPARE(accessible->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }

    // A reader that comes back to a button finds the same object.
    void captionButtonsKeepTheirIdentity()
    {
        Framed framed;
        QAccessibleInterface *frame = framed.frameInterface();
        QCOMPARE(frame->childCount(), 4);
        // The id is taken before the resize and then checked in both directions: the child still
        // has that id, and the id still leads to that child.
        const QAccessible::Id first = QAccessible::uniqueId(frame->child(1));
        framed.form->resize(500, 400);
        QCOMPARE(QAccessible::uniqueId(frame->child(1)), first);
        QCOMPARE(QAccessible::accessibleInterface(first), frame->child(1));
    }

    void captionButtonsGoWithTheirWindow()
    {
        auto framed = std::make_unique<Framed>();
        // The id is kept rather than the pointer, because the interface must not be touched once
        // its window is destroyed.
        const QAccessible::Id close = QAccessible::uniqueId(framed->button(QStringLiteral("Close")));
        // Shows that the id resolves while the window lives; otherwise the failed lookup after
        // reset() would prove nothing.
        QVERIFY(QAccessible::accessibleInterface(close));
        framed.reset();
        QVERIFY(!QAccessible::accessibleInterface(close));
    }

    // The outcome column must match the wording of Framed::outcome() to the letter.
    void pressDoesWhatAClickDoes_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outcome");
        // A temporary window supplies the button's place and is gone at the end of this statement.
        // bottomLeft() is still inside the button, so one is added: a button with top 4 and height
        // 18 has its bottom at 21, and the menu opens at 22.
        const QPoint menuPlace = Framed().frame->captionButtonRect(Button::SystemMenu).bottomLeft() + QPoint(0, 1);
        // Under the button, as a click opens it.
        QTest::newRow("system menu") << Button::SystemMenu << QStringLiteral("System menu")
                                     << QStringLiteral("menu open at %1,%2").arg(menuPlace.x()).arg(menuPlace.y());
        QTest::newRow("roll up") << Button::RollUp << QStringLiteral("Roll up") << QStringLiteral("rolled up");
        QTest::newRow("minimise") << Button::Minimize << QStringLiteral("Minimise")
                                  << QStringLiteral("minimised");
        QTest::newRow("close") << Button::Close << QStringLiteral("Close") << QStringLiteral("closed");
    }

    // One window is clicked, another pressed through its interface; both end
    // up alike.
    void pressDoesWhatAClickDoes()
    {
        QFETCH(Button, button);
        QFETCH(QString, name);
        QFETCH(QString, outcome);

        Framed clicked(QPoint(20, 20));
        clicked.click(button);
        QTRY_COMPARE(clicked.outcome(), outcome);
        // Closes the menu the first window may have opened, since it would otherwise take input
        // while the second window is tested.
        cleanup();

        // The second window stands elsewhere on purpose of the comparison: outcome() is relative
        // to the window, so both must give the same text.
        Framed pressed(QPoint(500, 300));
        QAccessibleInterface *accessible = pressed.button(name);
        QVERIFY(accessible);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(pressed.outcome(), outcome);
    }

    // The reader's call returns before the window goes.
    void pressLetsTheCallerHaveItsAnswerFirst()
    {
        Framed framed;
        framed.button(QStringLiteral("Close"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Checked straight after the call, so the close must be queued and not carried out inside
        // doAction(). The polling check below runs the event loop that lets it happen.
        QVERIFY(framed.form->isVisible());
        QTRY_VERIFY(!framed.form->isVisible());
    }

    void sizeButtonIsNamedForWhatItWillDo_data()
    {
        QTest::addColumn<TbsBusinessSkinForm::FrameStyle>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("roll up") << TbsBusinessSkinForm::FrameStyle::Skinned << QStringLiteral("Roll up")
                                 << QStringLiteral("Roll down") << QStringLiteral("rolled up");
        QTest::newRow("maximise") << TbsBusinessSkinForm::FrameStyle::SkinnedMaximizable
                                  << QStringLiteral("Maximise") << QStringLiteral("Restore")
                                  << QStringLiteral("maximised");
    }

    void sizeButtonIsNamedForWhatItWillDo()
    {
        QFETCH(TbsBusinessSkinForm::FrameStyle, style);
        QFETCH(QString, name);
        QFETCH(QString, nameAfter);
        QFETCH(QString, outcome);
        Framed framed(QPoint(207, 152), style);
        QAccessibleInterface *button = framed.button(name);
        QVERIFY(button);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(framed.outcome(), outcome);
        QCOMPARE(button->text(QAccessible::Name), nameAfter);
        // The same object must be found under the new name: pressing changes the button's name,
        // not its identity.
        QCOMPARE(framed.button(nameAfter), button);

        // The pointer from before the first press is used again, and the second press must undo
        // the first, down to the exact geometry.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(framed.outcome(), QStringLiteral("as it was"));
        QCOMPARE(button->text(QAccessible::Name), name);
        QCOMPARE(framed.form->geometry(), QRect(QPoint(207, 152), QSize(455, 345)));
    }

    // The frame shows roll-up or maximise, never both.
    void maximisableFrameHasNoRollUp()
    {
        Framed framed(QPoint(207, 152), TbsBusinessSkinForm::FrameStyle::SkinnedMaximizable);
        // The count stays at four because the maximise button takes the roll-up button's place
        // among the children.
        QCOMPARE(framed.frameInterface()->childCount(), 4);
        QVERIFY(!framed.button(QStringLiteral("Roll up")));
        QAccessibleInterface *maximise = framed.button(QStringLiteral("Maximise"));
        const QRect place = framed.frame->captionButtonRect(Button::Maximize);
        QCOMPARE(maximise->rect(), QRect(framed.form->mapToGlobal(place.topLeft()), place.size()));
    }

    void closeTellsItsKey()
    {
        Framed framed;
        QCOMPARE(framed.button(QStringLiteral("Close"))
                     ->actionInterface()
                     ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral("Alt+F4")});
    }

    // The frame's own widgets still come after its buttons.
    void frameKeepsItsWidgetChildren()
    {
        Framed framed;
        // The widget belongs to the frame widget, which deletes it. The four buttons hold indexes
        // 0 to 3, so the first real child widget comes at 4.
        auto *extra = new QWidget(framed.frameWidget());
        QAccessibleInterface *frame = framed.frameInterface();
        QCOMPARE(frame->childCount(), 5);
        QAccessibleInterface *child = frame->child(4);
        QVERIFY(child);
        QCOMPARE(child->object(), extra);
        QCOMPARE(frame->indexOfChild(child), 4);
    }
};

QTEST_MAIN(TestFrameWidgetAccessible)
#include "tst_framewidgetaccessible.moc"
