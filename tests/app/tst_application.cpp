// SPDX-License-Identifier: MIT
#include "app/Application.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

class TestApplication : public QObject
{
    Q_OBJECT

    struct Report
    {
        QString caption;
        QString message;
    };
    QList<Report> m_reports;

    Application *app() { return static_cast<Application *>(qApp); }

private slots:
    void init()
    {
        m_reports.clear();
        app()->setErrorReporter([this](const QString &caption, const QString &message) {
            m_reports.append({caption, message});
        });
    }

    void noDisplayNameIsAppendedToCaptions()
    {
        QVERIFY(QGuiApplication::applicationDisplayName() == QGuiApplication::applicationName());
    }

    void exceptionInAClickHandlerIsReportedAndTheButtonStaysUsable()
    {
        QPushButton button(QStringLiteral("Fail"));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, this, [&] {
            ++clicks;
            throw std::runtime_error("picture area lost its picture");
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports[0].caption, Application::Title);
        QCOMPARE(m_reports[0].message, QStringLiteral("picture area lost its picture"));

        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(m_reports.size(), 2);
    }

    void nonStandardExceptionFromATimerIsReportedAndTheLoopGoesOn()
    {
        bool later = false;
        QTimer::singleShot(0, this, [] { throw 42; });
        QTimer::singleShot(5, this, [&] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(m_reports.size(), 1);
        QVERIFY(!m_reports[0].message.isEmpty());
    }

    void failureWhileReportingDoesNotStackASecondReport()
    {
        // The reporter itself delivers an event whose handler throws again,
        // as a message box's own event loop would.
        QPushButton button;
        connect(&button, &QPushButton::clicked, this, [] { throw std::runtime_error("again"); });
        app()->setErrorReporter([&](const QString &caption, const QString &message) {
            m_reports.append({caption, message});
            QTest::mouseClick(&button, Qt::LeftButton);
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(m_reports.size(), 1);
    }
};

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
