#include "app/Application.h"

#include "toolkit/Fonts.h"
#include "toolkit/HandlerGuard.h"

#include <QMessageBox>

#include <exception>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("quorvik"));
    // No display name: X11 would append it to every window's caption, and the
    // preview's caption must read exactly as composed. The main window's
    // caption is the title, which is what the task bar shows.
    setApplicationVersion(QStringLiteral("3.0"));
    // Lets Wayland match the windows to the menu entry and its icon.
    setDesktopFileName(QStringLiteral("org.talorvek.quorvik"));
    installFontSubstitutions();
    m_reportError = [](const QString &caption, const QString &message) {
        QMessageBox::critical(QApplication::activeWindow(), caption, message);
    };
    HandlerGuard::setReporter([this](const QString &message) { report(message); });
}

Application::~Application()
{
    HandlerGuard::setReporter({});
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // The program's handlers catch their own errors (HandlerGuard); this is
    // the last resort for anything else that throws while an event is
    // delivered.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(HandlerGuard::describe(std::current_exception()));
    }
    return false;
}

void Application::report(const QString &message)
{
    // The message box runs its own event loop; a handler that fails again
    // while it is up must not stack a second box on the first.
    if (m_reporting)
        return;
    m_reporting = true;
    m_reportError(Title, message);
    m_reporting = false;
}
