// SPDX-License-Identifier: MIT
// The selector as assistive tools read it, as they expect of a combo box:
// the chosen model as its name and text, its label, its list of models, and
// the actions that open and close the list.
#include "toolkit/selector/TbsSkinComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

// Reads the combo box through Qt's accessibility interfaces and checks its role, name, text,
// value, label, child list and actions. Each test builds its own Stage, asks it for the box's
// interface, changes the box or calls an action, and compares what the interface then reports.
// Actions open and close the list only when the event loop runs, so checks that follow them have
// to wait. Expected names and rows come from this list.
const QStringList Models = {"A60",  "A65",  "A70",  "C65",         "CF62",
                            "CX65", "CX75", "SL65", "CFX65-Cable", "X65-Cable"};

// The selector as the main window sets it up: labelled, named, a text held
// and nothing chosen.
struct Stage
{
    // Owns the label and the box as child widgets, so neither is deleted by hand.
    QWidget window;
    QLabel *label;
    TbsSkinComboBox *box;

    Stage()
    {
        window.setGeometry(100, 100, 300, 140);
        label = new QLabel(QStringLiteral("Select Model :"), &window);
        label->setGeometry(10, 8, 68, 13);
        box = new TbsSkinComboBox(&window);
        box->setGeometry(8, 29, 129, 22);
        box->setItems(Models);
        box->setText(QStringLiteral("A60"));
        // This name is reported only while nothing is chosen; a chosen model takes its place.
        box->setAccessibleName(QStringLiteral("Select Model"));
        // The buddy link is what ties the label to the box for the relations test.
        label->setBuddy(box);
        window.show();
        window.activateWindow();
        // The box can take the focus only in an active window, hence the wait before setFocus.
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
        box->setFocus();
    }
    // Closes a list left open by a test while the box still exists; the window member is destroyed
    // after this body.
    ~Stage() { box->hidePopup(); }

    QAccessibleInterface *accessible() const { return QAccessible::queryAccessibleInterface(box); }
    bool listShown() const { return box->view()->isVisible(); }
};

} // namespace

class TestTbsSkinComboBoxAccessible : public QObject
{
    Q_OBJECT

private slots:
    // The box is blank: readers hear its own name and read no text.
    void nothingChosenReadsAsTheSelector()
    {
        Stage stage;
        QAccessibleInterface *selector = stage.accessible();
        QCOMPARE(selector->role(), QAccessible::ComboBox);
        QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("Select Model"));
        // From 0 to -1 asks for the whole text. It is empty because the box is drawn blank, while
        // the value below still gives the held "A60".
        QCOMPARE(selector->textInterface()->text(0, -1), QString());
        QCOMPARE(selector->text(QAccessible::Value), QStringLiteral("A60"));
    }

    void theChosenModelIsItsNameAndText_data()
    {
        QTest::addColumn<QString>("model");
        for (const QString &model : {QStringLiteral("A60"), QStringLiteral("C65"), QStringLiteral("X65-Cable")})
            QTest::newRow(qPrintable(model)) << model;
    }

    void theChosenModelIsItsNameAndText()
    {
        QFETCH(QString, model);
        Stage stage;
        // The position in Models is also the row in the box, since the items were set from that
        // list in the same order.
        stage.box->setItemIndex(Models.indexOf(model));
        QAccessibleInterface *selector = stage.accessible();
        QCOMPARE(selector->text(QAccessible::Name), model);
        QCOMPARE(selector->text(QAccessible::Value), model);
        QAccessibleTextInterface *text = selector->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, -1), model);
        QCOMPARE(text->characterCount(), model.size());
        // Nothing may be reported as selected, although the text can be read like that of an edit
        // field.
        QCOMPARE(text->selectionCount(), 0);
    }

    // Choosing a model changes the accessible name, so this makes sure that the label relation
    // does not change along with it.
    void theLabelStaysItsLabel()
    {
        Stage stage;
        stage.box->setItemIndex(Models.indexOf("C65"));
        // Each entry pairs an interface with its relation, so first.first is the interface of the
        // first related object.
        const auto labels = stage.accessible()->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), stage.label);
    }

    void itsListHoldsTheModels()
    {
        Stage stage;
        QAccessibleInterface *selector = stage.accessible();
        QCOMPARE(selector->childCount(), 1);
        QAccessibleInterface *list = selector->child(0);
        QVERIFY(list);
        QCOMPARE(list->object(), stage.box->view());
        QCOMPARE(list->role(), QAccessible::List);
        // The reverse of child(0): tools that walk up from the list must find it at the same
        // position.
        QCOMPARE(selector->indexOfChild(list), 0);
        QStringList items;
        for (int row = 0; row < list->childCount(); ++row) {
            QAccessibleInterface *item = list->child(row);
            QCOMPARE(item->role(), QAccessible::ListItem);
            items << item->text(QAccessible::Name);
        }
        // Comparing whole lists checks the number, the order and the names in one step.
        QCOMPARE(items, Models);
    }

    void pressAndShowMenuOpenAndCloseTheList_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("press") << QAccessibleActionInterface::pressAction();
        QTest::newRow("show menu") << QAccessibleActionInterface::showMenuAction();
    }

    // Either action works as a switch: the first call opens the list, the second closes it, and
    // the expanded state must follow each time.
    void pressAndShowMenuOpenAndCloseTheList()
    {
        QFETCH(QString, action);
        Stage stage;
        QAccessibleInterface *selector = stage.accessible();
        QAccessibleActionInterface *actions = selector->actionInterface();
        QVERIFY(actions->actionNames().contains(action));
        QVERIFY(selector->state().expandable);
        QVERIFY(!selector->state().expanded);

        actions->doAction(action);
        // doAction must return before the list appears, so the opening is left to the event loop,
        // which the retrying check below runs.
        QVERIFY(!stage.listShown()); // once the caller has its answer
        QTRY_VERIFY(stage.listShown());
        QVERIFY(selector->state().expanded);

        actions->doAction(action);
        QTRY_VERIFY(!stage.listShown());
        QVERIFY(!selector->state().expanded);
    }

    // Opening the list by its action shows the same list Alt+Down shows.
    void theActionOpensTheListTheKeysOpen()
    {
        Stage stage;
        QTest::keyClick(stage.box, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(stage.listShown());
        const QRect byKeys = stage.box->view()->window()->geometry();
        stage.box->hidePopup();
        // The list must be gone before the action is called, because the same action would close
        // an open one.
        QTRY_VERIFY(!stage.listShown());

        stage.accessible()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(stage.listShown());
        QCOMPARE(stage.box->view()->window()->geometry(), byKeys);
    }

    void aDisabledSelectorOffersNoList()
    {
        Stage stage;
        stage.box->setEnabled(false);
        QAccessibleActionInterface *actions = stage.accessible()->actionInterface();
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Called although it is not offered, since a tool may still hold the name from before the
        // box was disabled.
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Opening is deferred, so looking at once would find the list closed in any case. The wait
        // gives a wrongly queued opening time to show.
        QTest::qWait(20);
        QVERIFY(!stage.listShown());
    }
};

// Brings its own main, so this is a separate program from the other selector tests and can have
// its own Stage and Models.
QTEST_MAIN(TestTbsSkinComboBoxAccessible)
#include "tst_tbsskincomboboxaccessible.moc"
