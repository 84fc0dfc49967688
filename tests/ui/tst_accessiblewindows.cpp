// SPDX-License-Identifier: MIT
// The three windows as a screen reader finds them: frames and a dialog, the
// title label, the selector and the pictures naming the chosen model, and
// the actions that do what a click does.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/controls/TbsSkinStdLabel.h"
#include "toolkit/frame/FrameWidget.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "ui/WindowShow.h"

#include <QAccessible>
#include <QTest>

namespace {

// Qt creates the interface on first request, caches it and owns it, so callers must not delete it.
// They use the result without a null check.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The interface must be non-null and offer an action interface, as neither is checked here. That
// is why the test of unpressable pictures reads action names instead of calling this.
void press(QAccessibleInterface *interface)
{
    interface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void press(QObject *object)
{
    press(accessible(object));
}

// Names other than "main" and "preview" fall through to the about window, so a mistyped row would
// test that one.
QWidget *windowNamed(const QString &name)
{
    if (name == QLatin1String("main"))
        return Form1;
    if (name == QLatin1String("preview"))
        return Form2;
    return about;
}

// The main window's caption button of that name.
QAccessibleInterface *captionButton(const QString &name)
{
    // The buttons are children of the frame's interface and are matched by exact name, so a button
    // whose name changes with its state is found only under its current one.
    QAccessibleInterface *frame = accessible(Form1->findChild<FrameWidget *>());
    for (int i = 0; i < frame->childCount(); ++i) {
        if (frame->child(i)->text(QAccessible::Name) == name)
            return frame->child(i);
    }
    // Callers that go straight on to press need the name to exist; theCaptionButtonsAreThere tests
    // for null first.
    return nullptr;
}

// The column type for theTestPointPictureOpensThePreview: three routes that must end in the same
// open preview.
enum class Way { PointerClick, EnterKey, PressAction };

} // namespace

class TestAccessibleWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    // Qt Test runs this before each data row as well as each plain test, so a model chosen or a
    // window opened in one row does not carry into the next.
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    // Destroys the old fixture before init builds another. Assignment in init alone would
    // construct the new one while the old still existed.
    void cleanup() { m_fixture.reset(); }

    void windowsAreFramesAndADialog_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("main window") << "main" << QAccessible::Window;
        QTest::newRow("preview") << "preview" << QAccessible::Window;
        QTest::newRow("about window") << "about" << QAccessible::Dialog;
    }

    void windowsAreFramesAndADialog()
    {
        QFETCH(QString, window);
        QFETCH(QAccessible::Role, role);
        WindowFixture::choose(QStringLiteral("C65"));
        QWidget *shown = windowNamed(window);
        showWindow(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QAccessibleInterface *interface = accessible(shown);
        QCOMPARE(interface->role(), role);
        QCOMPARE(interface->text(QAccessible::Name), shown->windowTitle());
        // The comparison above would also hold if name and title were both empty.
        QVERIFY(!interface->text(QAccessible::Name).isEmpty());
    }

    // Only what readers are told changes: the about window stays a dialog
    // without a frame, kept on top.
    void theAboutWindowKeepsItsWindowType()
    {
        // windowType() leaves out the hint bits, so the frameless and on-top flags are checked
        // separately.
        QCOMPARE(about->windowType(), Qt::Dialog);
        QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Form2->windowType(), Qt::Window);
    }

    void theMainWindowReadsTheChosenModel()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        QAccessibleInterface *title = accessible(Form1->VrLabel1);
        QCOMPARE(title->role(), QAccessible::StaticText);
        QCOMPARE(title->text(QAccessible::Name), QStringLiteral("SIEMENS C65"));
        // The end offset of -1 is expected to give the whole text, the same string as the label's
        // name.
        QCOMPARE(title->textInterface()->text(0, -1), QStringLiteral("SIEMENS C65"));

        QAccessibleInterface *selector = accessible(Form1->model1);
        QCOMPARE(selector->role(), QAccessible::ComboBox);
        QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("C65"));
        const auto labels = selector->relations(QAccessible::Label);
        // A failed comparison returns from the test, so first() below is not reached on an empty
        // list.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), Form1->bsSkinStdLabel1);
        // The selector's first child stands for its list, which must hold one entry for each
        // catalogue text.
        QCOMPARE(selector->child(0)->childCount(), Catalogue::texts().size());

        // The casts give the braced list a single element type, QWidget pointer.
        for (QWidget *picture : {static_cast<QWidget *>(Form1->modelid), static_cast<QWidget *>(Form1->Image1)}) {
            QAccessibleInterface *image = accessible(picture);
            QCOMPARE(image->role(), QAccessible::Graphic);
            QVERIFY(!image->text(QAccessible::Name).isEmpty());
            QCOMPARE(image->text(QAccessible::Description), QStringLiteral("C65"));
        }
    }

    // Only the test-point picture does something when clicked.
    void onlyTheTestPointPictureCanBePressed()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        const QString pressName = QAccessibleActionInterface::pressAction();
        // value(0) yields an empty string when there are no actions, so that case fails the
        // comparison instead of reading out of range. Press must also come first in the list.
        QCOMPARE(accessible(Form1->Image1)->actionInterface()->actionNames().value(0), pressName);
        QVERIFY(!accessible(Form1->modelid)->actionInterface()->actionNames().contains(pressName));
        QVERIFY(!accessible(Form1->Image2)->actionInterface()->actionNames().contains(pressName));
    }

    void theTestPointPictureOpensThePreview_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("pointer click") << Way::PointerClick;
        QTest::newRow("Enter") << Way::EnterKey;
        QTest::newRow("press action") << Way::PressAction;
    }

    void theTestPointPictureOpensThePreview()
    {
        QFETCH(Way, way);
        WindowFixture::choose(QStringLiteral("C65"));
        switch (way) {
        case Way::PointerClick: WindowFixture::clickMainPicture(); break;
        case Way::EnterKey: QTest::keyClick(Form1->Image1, Qt::Key_Return); break;
        case Way::PressAction: press(Form1->Image1); break;
        }
        // Polls while events are processed, so the three routes may open the preview at once or a
        // little later.
        QTRY_VERIFY(Form2->isVisible());
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Rera Viradi Preview    [SIEMENS C65 ]"));
    }

    void thePreviewPictureIsAnImageOfItsModel()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        press(Form1->Image1);
        QTRY_VERIFY(Form2->isVisible());
        QAccessibleInterface *picture = accessible(Form2->Image1);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Description), QStringLiteral("SIEMENS C65"));
        QCOMPARE(picture->imageInterface()->imageSize(), Form2->Image1->size());

        // A click on the picture closes the preview; so does its press action.
        press(Form2->Image1);
        QTRY_VERIFY(!Form2->isVisible());

        // The interface fetched for C65 is kept and asked again after reopening, so its
        // description must follow the current model: first SIEMENS C65, then SIEMENS CF62.
        WindowFixture::choose(QStringLiteral("CF62"));
        press(Form1->Image1);
        QTRY_VERIFY(Form2->isVisible());
        QCOMPARE(picture->text(QAccessible::Description), QStringLiteral("SIEMENS CF62"));
    }

    void theCaptionButtonsAreThere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("system menu") << "System menu";
        QTest::newRow("roll up") << "Roll up";
        QTest::newRow("minimise") << "Minimise";
        QTest::newRow("close") << "Close";
    }

    void theCaptionButtonsAreThere()
    {
        QFETCH(QString, name);
        QAccessibleInterface *button = captionButton(name);
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->role(), QAccessible::PushButton);
        // Both rectangles are in screen coordinates. geometry() leaves out any frame the window
        // system adds, so the button must lie within the window's own area.
        QVERIFY(Form1->geometry().contains(button->rect()));
    }

    void theRollUpButtonRollsTheMainWindowUpAndDown()
    {
        const int height = Form1->height();
        press(captionButton(QStringLiteral("Roll up")));
        QTRY_VERIFY(Form1->bsBusinessSkinForm1->isRolledUp());
        QVERIFY(Form1->height() < height);
        // Once rolled up, the button answers to "Roll down"; looking for "Roll up" here would
        // return null.
        press(captionButton(QStringLiteral("Roll down")));
        QTRY_VERIFY(!Form1->bsBusinessSkinForm1->isRolledUp());
        QCOMPARE(Form1->height(), height);
    }

    // Tab reaches the picture, and readers see it focused.
    void tabReachesThePicture()
    {
        WindowFixture::choose(QStringLiteral("C65"));
        // The selector must hold the focus without a click, or the Tab below would start from the
        // wrong place.
        QVERIFY(Form1->model1->hasFocus());
        QTest::keyClick(Form1->model1, Qt::Key_Tab);
        QVERIFY(Form1->Image1->hasFocus());
        QAccessibleInterface *picture = accessible(Form1->Image1);
        QVERIFY(picture->state().focusable);
        QVERIFY(picture->state().focused);
    }

private:
    // Set only between init and cleanup; initTestCase runs while it is still null.
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestAccessibleWindows)
#include "tst_accessiblewindows.moc"
