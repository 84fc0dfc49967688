// SPDX-License-Identifier: MIT
// What assistive tools read of a picture area and of the title label, and
// that a picture's press action does what a click does.
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TVrLabel.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

// Reads a picture area and a title label through the interfaces QAccessible gives for them, and
// works the picture by pointer, keys and press action. Each test builds its own Stage, a shown
// window holding both controls. Clicks are counted only after listen() has connected a slot, and
// that connection also decides whether the picture offers its press action. The action reports its
// click from the event loop, so a test has to let the loop run before it counts.
const QString Title = QStringLiteral("SIEMENS C65");

// A window with a title label and a picture area named as the main window
// names its test-point picture; `clicks` counts what the area reports.
struct Stage
{
    QWidget window;
    // The label and the picture are children of `window`, which deletes them when the Stage goes.
    TVrLabel *label;
    TImage *picture;
    int clicks = 0;

    Stage()
    {
        window.setGeometry(100, 100, 400, 300);
        label = new TVrLabel(&window);
        label->setGeometry(79, 1, 283, 25);
        label->setText(Title);
        picture = new TImage(&window);
        picture->setGeometry(20, 50, 271, 157);
        picture->setFocusPolicy(Qt::TabFocus);
        picture->setAccessibleName(QStringLiteral("Test point picture"));
        picture->setAccessibleDescription(QStringLiteral("C65"));
        window.show();
        // A timeout is not reported here; the Stage is built either way.
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&window);
    }

    // Something listens to the area's clicks, as the main window does.
    void listen()
    {
        // With the window as context the connection ends when the window does. The lambda holds
        // the Stage's address, so the Stage has to stay where it was built.
        QObject::connect(picture, &TImage::clicked, &window, [this] { ++clicks; });
    }
};

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

enum class Way { PointerClick, EnterKey, KeypadEnter, SpaceKey, PressAction };

} // namespace

class TestControlsAccessible : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsAnImageNamedByItsOwner()
    {
        Stage stage;
        QAccessibleInterface *picture = accessible(stage.picture);
        QVERIFY(picture);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Test point picture"));
        QCOMPARE(picture->text(QAccessible::Description), QStringLiteral("C65"));
        QAccessibleImageInterface *image = picture->imageInterface();
        QVERIFY(image);
        // The image interface repeats the accessible description, not the name.
        QCOMPARE(image->imageDescription(), QStringLiteral("C65"));
        QCOMPARE(image->imageSize(), stage.picture->size());
        // Interfaces speak in screen coordinates, so the widget's own origin is mapped before
        // comparing.
        QCOMPARE(image->imagePosition(), stage.picture->mapToGlobal(QPoint(0, 0)));
    }

    // Keeps one action interface while the picture changes around it, so the names offered must
    // follow the present state: whether something is connected to the click, and whether the
    // picture is enabled and visible.
    void pressIsOfferedOnlyWhereAClickDoesSomething()
    {
        Stage stage;
        QAccessibleActionInterface *actions = accessible(stage.picture)->actionInterface();
        QVERIFY(actions);
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        stage.listen();
        // value(0) gives an empty string for an empty list, so a press that is not offered fails
        // the comparison instead of reading past the end.
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList({QStringLiteral("Return"), QStringLiteral("Space")}));

        stage.picture->setEnabled(false);
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        stage.picture->setEnabled(true);
        stage.picture->hide();
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Called although it is not offered. A click would come from the event loop, so the wait
        // gives a wrong one time to arrive before the count is read.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(20);
        QCOMPARE(stage.clicks, 0);
    }

    void pressDoesWhatAClickDoes_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("pointer click") << Way::PointerClick;
        QTest::newRow("Enter") << Way::EnterKey;
        QTest::newRow("keypad Enter") << Way::KeypadEnter;
        QTest::newRow("Space") << Way::SpaceKey;
        QTest::newRow("press action") << Way::PressAction;
    }

    void pressDoesWhatAClickDoes()
    {
        QFETCH(Way, way);
        Stage stage;
        stage.listen();
        switch (way) {
        case Way::PointerClick:
            QTest::mouseClick(stage.picture, Qt::LeftButton, {}, stage.picture->rect().center());
            break;
        case Way::EnterKey: QTest::keyClick(stage.picture, Qt::Key_Return); break;
        // The keypad's Enter has a key code of its own, Key_Enter beside Key_Return, and so needs
        // its own row.
        case Way::KeypadEnter: QTest::keyClick(stage.picture, Qt::Key_Enter, Qt::KeypadModifier); break;
        case Way::SpaceKey: QTest::keyClick(stage.picture, Qt::Key_Space); break;
        case Way::PressAction:
            accessible(stage.picture)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            break;
        }
        // Two checks are needed: this one ends as soon as one click is counted, and the wait after
        // it leaves time for a second click that must not come.
        QTRY_COMPARE(stage.clicks, 1);
        QTest::qWait(20);
        QCOMPARE(stage.clicks, 1);
    }

    // The reader's call returns first; the click follows from the event loop.
    void pressLetsTheCallerHaveItsAnswerFirst()
    {
        Stage stage;
        stage.listen();
        accessible(stage.picture)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(stage.clicks, 0);
        QTRY_COMPARE(stage.clicks, 1);
    }

    void labelIsStaticTextReadingItsText()
    {
        Stage stage;
        QAccessibleInterface *label = accessible(stage.label);
        QVERIFY(label);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), Title);
        QVERIFY(label->state().readOnly);
        QAccessibleTextInterface *text = label->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), Title.size());
        QCOMPARE(text->text(0, -1), Title);
        // "SIEMENS " takes offsets 0 to 7, so 8 up to but not including 11 is "C65".
        QCOMPARE(text->text(8, 11), QStringLiteral("C65"));
        QCOMPARE(text->selectionCount(), 0);
    }

    void labelLocatesItsCharacters()
    {
        Stage stage;
        QAccessibleTextInterface *text = accessible(stage.label)->textInterface();
        const QRect labelOnScreen(stage.label->mapToGlobal(QPoint(0, 0)), stage.label->size());
        // Carries the edge where the last character ended, starting from the label's left side, so
        // the rectangles must run from left to right without overlapping.
        int previousRight = labelOnScreen.left();
        for (int offset = 0; offset < Title.size(); ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(labelOnScreen.contains(character), qPrintable(QString::number(offset)));
            QVERIFY(character.left() >= previousRight);
            // Left plus width is the first column after the character; QRect::right() would be one
            // less.
            previousRight = character.left() + character.width();
            // A character of no width has no point of its own to look up.
            if (character.width() > 0)
                QCOMPARE(text->offsetAtPoint(character.center()), offset);
        }
        // One past the last character: the rectangle is null. Likewise a point outside the label
        // gives -1.
        QVERIFY(text->characterRect(Title.size()).isNull());
        QCOMPARE(text->offsetAtPoint(labelOnScreen.topLeft() - QPoint(5, 5)), -1);
    }

    void labelReadsANewText()
    {
        Stage stage;
        // One character longer than Title, so a length or text kept from the Stage's constructor
        // would show.
        stage.label->setText(QStringLiteral("SIEMENS CF62"));
        QAccessibleInterface *label = accessible(stage.label);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("SIEMENS CF62"));
        QCOMPARE(label->textInterface()->text(0, -1), QStringLiteral("SIEMENS CF62"));
    }

    // Plain neighbours in the same window, and the window itself, must not pick up the interfaces
    // made for the picture and the title label.
    void otherWidgetsKeepTheirOwnInterfaces()
    {
        Stage stage;
        auto *plain = new QWidget(&stage.window);
        auto *label = new QLabel(QStringLiteral("Select Model :"), &stage.window);
        QCOMPARE(accessible(plain)->role(), QAccessible::Client);
        QCOMPARE(accessible(label)->role(), QAccessible::StaticText);
        // Holds with or without a text interface; only if there is one must the name match the
        // label's text.
        QVERIFY(!accessible(label)->textInterface() || accessible(label)->text(QAccessible::Name) == label->text());
        QCOMPARE(accessible(&stage.window)->role(), QAccessible::Client);
    }
};

QTEST_MAIN(TestControlsAccessible)
#include "tst_controlsaccessible.moc"
