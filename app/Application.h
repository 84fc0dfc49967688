// SPDX-License-Identifier: MIT
#pragma once

#include "ui/ProgramIdentity.h"

#include <QApplication>

#include <functional>

// The application object: its title, and how an error inside an event handler
// is reported: in a message box captioned with the title, after which the
// event loop goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    static inline const QString Title = ProgramIdentity::Title;

    using ErrorReporter = std::function<void(const QString &caption, const QString &message)>;

    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // The program's icon at the sizes built into it; every window carries it.
    static QIcon builtInIcon();

    // Tests replace the message box with their own recorder.
    void setErrorReporter(ErrorReporter reporter) { m_reportError = std::move(reporter); }

private:
    void report(const QString &message);

    ErrorReporter m_reportError;
    bool m_reporting = false;
};
