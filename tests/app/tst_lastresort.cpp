// SPDX-License-Identifier: MIT
// The application's last resort, for code that is not a connected handler:
// an event handler that throws is reported and the control keeps working.
// The error unwinds through Qt's event delivery, which leaves Qt's own event
// objects behind (the reason the program's handlers guard themselves), so
// the sanitizer build runs this test without its leak check.
#include "app/Application.h"

#include <QWidget>
#include <QTest>

#include <stdexcept>

namespace {

class ThrowingWidget : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        ++presses;
        throw std::runtime_error("press failed");
    }
};

} // namespace

class TestLastResort : public QObject
{
    Q_OBJECT

private slots:
    void errorInAnEventHandlerIsReportedByTheApplication()
    {
        QStringList captions;
        QStringList messages;
        static_cast<Application *>(qApp)->setErrorReporter(
            [&](const QString &caption, const QString &message) {
                captions.append(caption);
                messages.append(message);
            });
        ThrowingWidget widget;
        widget.resize(40, 20);
        widget.show();
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(widget.presses, 2);
        QCOMPARE(messages, QStringList({QStringLiteral("press failed"), QStringLiteral("press failed")}));
        QCOMPARE(captions.first(), Application::Title);
    }
};

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TestLastResort test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lastresort.moc"
