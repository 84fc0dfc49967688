// SPDX-License-Identifier: MIT
// The whole program under a long run of random user events, seeded:
// tst_soak -seed N -events M [-trace] (then the usual QTest options).
// After every event it checks what the user sees.
#include "soak/SoakChecks.h"
#include "soak/SoakClock.h"
#include "soak/SoakOptions.h"
#include "soak/SoakUser.h"

#include "app/Application.h"
#include "app/WindowSet.h"
#include "toolkit/controls/TbsSkinHint.h"
#include "ui/PrintingModule.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <memory>

namespace {

QtMessageHandler qtHandler = nullptr;

// Offscreen has no masks, raise or keyboard grab, and drags end off the
// window: tens of thousands of such warnings would bury a real failure.
void dropOffscreenNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("This plugin does not support"))
            || message.contains(QLatin1String("occurs outside target window"))))
        return;
    qtHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
public:
    TestSoak(SoakOptions options, SoakClock &clock) : m_options(options), m_clock(clock) {}

private slots:
    // After qExec has put in its own handler, so ours sees messages first.
    void initTestCase() { qtHandler = qInstallMessageHandler(dropOffscreenNoise); }

    void randomUserEventsKeepTheWindowsConsistent()
    {
        QStringList failures;
        static_cast<Application *>(qApp)->setErrorReporter(
            [&failures](const QString &, const QString &message) { failures.append(message); });

        PrintingModule::setFolderForTests(QStringLiteral(QUORVIK_PRINT_MODULE_FOLDER));
        auto windows = std::make_unique<WindowSet>();
        SoakUser user(m_options.seed, m_clock);
        const auto clock = [this] { return m_clock.now(); };
        Form1->bsSkinHint1->setClock(clock);
        Form1->model1->setSearchClock(clock);
        windows->showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));

        // A right click on a scroll bar opens Qt's scroll menu in a loop of
        // its own, and Ctrl+P the print dialog; the user closes either with
        // Esc, then goes on.
        QTimer closeNestedMenus;
        connect(&closeNestedMenus, &QTimer::timeout, [] {
            if (QThread::currentThread()->loopLevel() == 0)
                return;
            QWidget *popup = QApplication::activePopupWidget();
            QWidget *nested = popup ? popup : QApplication::activeModalWidget();
            if (nested)
                QTest::keyClick(nested->windowHandle(), Qt::Key_Escape);
        });
        closeNestedMenus.start(0);

        SoakChecks checks;
        std::deque<QString> recent;
        for (qint64 index = 0; index < m_options.events; ++index) {
            recent.push_back(user.act());
            if (m_options.trace)
                qInfo("%lld %s", index, qPrintable(recent.back()));
            if (recent.size() > RecentShown)
                recent.pop_front();
            settle();
            QString broken = checks.check();
            if (broken.isEmpty() && !failures.isEmpty())
                broken = QStringLiteral("a handler threw: ") + failures.join(QStringLiteral("; "));
            if (!broken.isEmpty())
                QFAIL(qPrintable(failureText(index, broken, recent)));
        }

        user.closeWithAltF4();
        settle();
        QVERIFY2(!Form1->isVisible(), qPrintable(failureText(m_options.events, "Alt+F4 left the main window open", recent)));
        windows.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInfo("seed %u: %lld events survived; %s", m_options.seed, m_options.events,
              qPrintable(checks.summary()));
    }

private:
    static constexpr size_t RecentShown = 12;

    static void settle()
    {
        if (Form1)
            Form1->bsSkinHint1->poll();
        // Twice: what the first pass posts (layouts, scroll-bar updates)
        // lands before the next event, so a seed's run does not depend on speed.
        for (int pass = 0; pass < 2; ++pass) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString failureText(qint64 index, const QString &broken, const std::deque<QString> &recent) const
    {
        QString text = QStringLiteral("seed %1, event %2: %3\nagain: tst_soak -seed %1 -events %4 -trace\nlast events:")
                           .arg(m_options.seed).arg(index).arg(broken).arg(index + 1);
        for (const QString &event : recent)
            text += QStringLiteral("\n  ") + event;
        return text;
    }

    SoakOptions m_options;
    SoakClock &m_clock;
};


int main(int argc, char *argv[])
{
    // Qt's hashes are otherwise seeded afresh each run, and some of what the
    // user reaches (window and widget sets) is iterated in hash order.
    QHashSeed::setDeterministicGlobalSeed();
    const SoakOptions options = SoakOptions::takeFrom(argc, argv);
    // Before the application, which would otherwise take the platform's
    // dispatcher; the main thread owns it from here on.
    auto *clock = new SoakClock;
    QCoreApplication::setEventDispatcher(clock);
    Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // the soak opens the main window again after a close
    TestSoak test(options, *clock);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (options.trace)
        arguments << QStringLiteral("-maxwarnings") << QStringLiteral("0"); // every event, not the first 2,000
    // QTest's watchdog stops a test function after five minutes; a long soak
    // in the sanitizer build runs longer. Give it 5 ms an event, at least the
    // five minutes.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 budgetMs = std::max<qint64>(300'000, options.events * 5);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(budgetMs));
    }
    return QTest::qExec(&test, arguments);
}

#include "tst_soak.moc"
