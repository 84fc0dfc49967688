// SPDX-License-Identifier: MIT
// A print that fails reaches the user as any failure of a command does, and
// the preview stays as it was. The printing module here fails every print.
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/base/HandlerGuard.h"
#include "ui/PrintingModule.h"

#include <QTest>

class TestPrintFailure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        PrintingModule::setFolderForTests(QStringLiteral(QUORVIK_PRINT_MODULE_FOLDER));
        HandlerGuard::setReporter([this](const QString &message) { m_reported << message; });
    }
    void cleanupTestCase() { HandlerGuard::setReporter({}); }

    void failedPrintIsReported()
    {
        WindowFixture fixture;
        WindowFixture::openPreview(QStringLiteral("C65"), true);
        QTest::keyClick(Form2->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_reported.size(), 1);
        QVERIFY2(m_reported.front().startsWith(QStringLiteral("The picture could not be printed")),
                 qPrintable(m_reported.front()));
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->Image1->zoom(), 1.0);
    }

private:
    QStringList m_reported;
};

QTEST_MAIN(TestPrintFailure)
#include "tst_printfailure.moc"
