// SPDX-License-Identifier: MIT
#include "app/Application.h"
#include "toolkit/base/HandlerGuard.h"

#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

// Checks, with real button clicks, that an exception thrown by a guarded slot reaches the
// application's error reporter and leaves the button working. A handler object throws on each run,
// the guard wraps its member function, and the reporter installed on the application records
// caption and message in a list that the tests read. init() empties that list and installs the
// recording reporter again before each test, so a test that swaps in its own reporter does not
// affect the next one.
class FailingHandler : public QObject
{
public:
    explicit FailingHandler(bool standard) : m_standard(standard) {}
    void run()
    {
        // Counted before the throw, so the count shows that the handler was entered although no
        // run completes.
        ++calls;
        if (m_standard)
            throw std::runtime_error("picture area lost its picture");
        // An int does not derive from std::exception, so it carries no what() text and the test
        // expects the general message instead.
        throw 42;
    }
    int calls = 0;

private:
    bool m_standard;
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

    struct Report
    {
        QString caption;
        QString message;
    };
    QList<Report> m_reports;

    // The downcast holds because main() creates an Application before any test runs; QTEST_MAIN
    // would create a plain QApplication instead.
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
        // Qt falls back to the application name while no display name is set, so equality means
        // that no differing one was set.
        QVERIFY(QGuiApplication::applicationDisplayName() == QGuiApplication::applicationName());
    }

    void errorInAHandlerIsReportedAndTheControlStaysUsable_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("expected");
        QTest::newRow("std::exception") << true << QStringLiteral("picture area lost its picture");
        QTest::newRow("anything else") << false << QStringLiteral("An unexpected error occurred.");
    }

    void errorInAHandlerIsReportedAndTheControlStaysUsable()
    {
        QFETCH(bool, standard);
        QFETCH(QString, expected);
        FailingHandler handler(standard);
        QPushButton button(QStringLiteral("Fail"));
        connect(&button, &QPushButton::clicked, &handler,
                HandlerGuard::guarded(&handler, &FailingHandler::run));
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports[0].caption, Application::Title);
        QCOMPARE(m_reports[0].message, expected);

        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(handler.calls, 2);
        QCOMPARE(m_reports.size(), 2);
    }

    // The guard returns normally: nothing unwinds into whoever called the
    // handler (Qt's signal emission, in the program).
    void guardedHandlerReturnsToItsCallerAfterReporting()
    {
        FailingHandler handler(true);
        bool returned = false;
        try {
            // Called directly, without a signal. An escaping exception would skip the assignment
            // below and leave the flag false.
            HandlerGuard::guarded(&handler, &FailingHandler::run)();
            returned = true;
        } catch (...) {
        }
        QVERIFY(returned);
        QCOMPARE(m_reports.size(), 1);
    }

    void failureWhileReportingDoesNotStackASecondReport()
    {
        // The reporter itself delivers an event whose handler fails again,
        // as a message box's own event loop would.
        FailingHandler handler(true);
        QPushButton button;
        connect(&button, &QPushButton::clicked, &handler,
                HandlerGuard::guarded(&handler, &FailingHandler::run));
        app()->setErrorReporter([&](const QString &caption, const QString &message) {
            m_reports.append({caption, message});
            QTest::mouseClick(&button, Qt::LeftButton);
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        // The click made inside the reporter enters the handler a second time, hence two calls,
        // but that error adds no entry. Were it reported too, the reporter would click again and
        // recurse.
        QCOMPARE(handler.calls, 2);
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
