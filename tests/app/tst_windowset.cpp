// Start-up and shut-down of the window set: creation order, the global
// references, what is shown, and what closing the main window does.
#include "app/WindowSet.h"
#include "toolkit/Fonts.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/abt.h"

#include <QTimer>
#include <QtTest>

class TestWindowSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void createsTheThreeWindowsHiddenAndShowsOnlyTheMain()
    {
        WindowSet windows;
        QVERIFY(Form1 && Form2 && about);
        QVERIFY(!Form1->isVisible() && !Form2->isVisible() && !about->isVisible());
        windows.showMainWindow();
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form2->isVisible() && !about->isVisible());
    }

    // The secondary windows belong to the main window's task-bar entry.
    void onlyTheMainWindowIsPrimary()
    {
        WindowSet windows;
        QVERIFY(Form1->isWindow() && !Form1->parentWidget());
        QCOMPARE(Form2->parentWidget(), Form1);
        QCOMPARE(about->parentWidget(), Form1);
        QVERIFY(Form2->isWindow() && about->isWindow());
        QVERIFY(!Form2->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!about->testAttribute(Qt::WA_QuitOnClose));
    }

    void aboutReadsTheMainWindowsStoredSkin()
    {
        WindowSet windows;
        QVERIFY(about->bsSkinData1 != Form1->bsSkinData1);
    }

    void closingTheMainWindowEndsTheProgramWhateverElseIsOpen()
    {
        WindowSet windows;
        windows.showMainWindow();
        Form2->show();
        about->show();
        // The quit on the last window only happens inside the event loop.
        bool gaveUp = false;
        QTimer::singleShot(0, Form1, [] { Form1->close(); });
        QTimer::singleShot(5000, qApp, [&gaveUp] {
            gaveUp = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!gaveUp);
    }

    void destroyingTheSetClearsTheReferences()
    {
        {
            WindowSet windows;
        }
        QVERIFY(!Form1 && !Form2 && !about);
    }
};

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
