// SPDX-License-Identifier: MIT
// A short session as a user runs it: start, choose every model with the
// keyboard, open and close the preview of each, show and hide about, quit with
// Alt+F4. Small enough to run under valgrind (scripts/memcheck.sh).
#include "app/Application.h"
#include "app/WindowSet.h"
#include "catalogue/Catalogue.h"
#include "toolkit/controls/TbsSkinButton.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TVrLabel.h"
#include "toolkit/selector/TbsSkinComboBox.h"
#include "ui/abt.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QTest>

#include <memory>

namespace {

// In the middle of the part that shows: a preview larger than the screen
// scrolls the rest of its picture out of view.
void clickOn(QWidget *control)
{
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->visibleRegion().boundingRect().center()));
    QCoreApplication::processEvents();
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void everyModelPreviewAndAboutThenAltF4()
    {
        auto windows = std::make_unique<WindowSet>();
        windows->showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->model1->setFocus();

        for (const ModelEntry &entry : Catalogue::entries()) {
            QTest::keyClick(Form1->windowHandle(), Qt::Key_Down);
            const QString title = QStringLiteral("SIEMENS ") + QString::fromLatin1(entry.text);
            QCOMPARE(Form1->VrLabel1->text(), title);

            clickOn(Form1->Image1);
            QVERIFY(QTest::qWaitForWindowExposed(Form2));
            QCOMPARE(Form2->windowTitle(), TForm2::CaptionPrefix + title + QStringLiteral(" ]"));
            QCOMPARE(Form2->Image1->size(), entry.testPoint.naturalSize);
            clickOn(Form2->Image1);
            QVERIFY(!Form2->isVisible());
        }

        clickOn(Form1->bsSkinButton1);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        clickOn(about->bsSkinButton1);
        QVERIFY(!about->isVisible());

        Form1->activateWindow();
        QTest::keyClick(Form1->windowHandle(), Qt::Key_F4, Qt::AltModifier);
        QCoreApplication::processEvents();
        QVERIFY(!Form1->isVisible());
        windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TestSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session.moc"
