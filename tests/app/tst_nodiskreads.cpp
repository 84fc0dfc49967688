// SPDX-License-Identifier: MIT
// Every picture and the look are built into the binary: traced with strace,
// neither the program starting up nor a session that shows every picture
// opens a picture file, the skin, or the folders they are made from.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int QuietMs = 1500;       // no new system call for this long: started up
constexpr int StartLimitMs = 120000;
constexpr int SessionLimitMs = 240000;

// The syscalls by which a file's contents or presence can be read.
const QString TracedCalls = QStringLiteral("trace=open,openat,openat2,creat,stat,lstat,newfstatat,statx,"
                                           "access,faccessat,faccessat2,readlink,execve");

QString programDir() { return QCoreApplication::applicationDirPath(); }

QStringList straceArguments(const QString &log)
{
    return {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"), TracedCalls,
            QStringLiteral("-o"), log};
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // LeakSanitizer cannot work under ptrace; the untraced runs check leaks.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
    return environment;
}

// Paths that would mean a picture or the look came from disk.
QStringList diskReads(const QString &log)
{
    static const QRegularExpression path(QStringLiteral("\"([^\"]*)\""));
    static const QRegularExpression forbidden(
        QStringLiteral("(catalogue/assets|ui/look|\\.(jpe?g|bmp|ico|skn|png|ppm)$)"),
        QRegularExpression::CaseInsensitiveOption);
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("no trace written")};
    QStringList found;
    while (!file.atEnd()) {
        const QString line = QString::fromLocal8Bit(file.readLine()).trimmed();
        if (line.contains(QLatin1String("execve(")))
            continue; // the traced program itself
        for (const QRegularExpressionMatch &match : path.globalMatch(line)) {
            if (forbidden.match(match.captured(1)).hasMatch())
                found.append(line);
        }
    }
    return found;
}

// With -f every line starts with the process id; the first is the program's.
qint64 tracedProgram(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    return file.readLine().split(' ').value(0).toLongLong();
}

} // namespace

class TestNoDiskReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (m_strace.isEmpty())
            QSKIP("strace is not installed (scripts/packages.sh lists it; ./test.sh installs it)");
        QVERIFY(m_logs.isValid());
    }

    // The real program, left running until it has shown its window and gone
    // quiet, then ended.
    void programStartsWithoutReadingPictures()
    {
        const QString program = programDir() + QStringLiteral("/../quorvik");
        QVERIFY2(QFile::exists(program), qPrintable(program + " is not built"));
        const QString log = m_logs.filePath(QStringLiteral("start.trace"));
        QProcess traced;
        traced.setProcessEnvironment(offscreen());
        traced.start(m_strace, straceArguments(log) << program);
        QVERIFY(traced.waitForStarted());

        QElapsedTimer running;
        running.start();
        qint64 lastSize = -1;
        QElapsedTimer quiet;
        quiet.start();
        while (running.elapsed() < StartLimitMs && traced.state() == QProcess::Running) {
            const qint64 size = QFileInfo(log).size();
            if (size != lastSize) {
                lastSize = size;
                quiet.restart();
            } else if (size > 0 && quiet.elapsed() > QuietMs) {
                break;
            }
            traced.waitForFinished(100);
        }
        QVERIFY2(traced.state() == QProcess::Running, "the program ended by itself");
        // Ending strace would only detach it; end the program, and strace follows.
        const qint64 programId = tracedProgram(log);
        QVERIFY2(programId > 0, "no process in the trace");
        ::kill(pid_t(programId), SIGTERM);
        QVERIFY(traced.waitForFinished());
        const QStringList reads = diskReads(log);
        QVERIFY2(reads.isEmpty(), qPrintable(reads.join('\n')));
    }

    // The soak's program set, through every model, preview and about window.
    void sessionShowingEveryPictureReadsNoneFromDisk()
    {
        const QString session = programDir() + QStringLiteral("/tst_session");
        if (!QFile::exists(session))
            QSKIP("tst_session is not built");
        const QString log = m_logs.filePath(QStringLiteral("session.trace"));
        QProcess traced;
        traced.setProcessEnvironment(offscreen());
        traced.start(m_strace, straceArguments(log) << session);
        QVERIFY(traced.waitForFinished(SessionLimitMs));
        QCOMPARE(traced.exitCode(), 0);
        const QStringList reads = diskReads(log);
        QVERIFY2(reads.isEmpty(), qPrintable(reads.join('\n')));
    }

private:
    QString m_strace;
    QTemporaryDir m_logs;
};

QTEST_GUILESS_MAIN(TestNoDiskReads)
#include "tst_nodiskreads.moc"
