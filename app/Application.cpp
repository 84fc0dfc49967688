#include "app/Application.h"

#include "toolkit/Fonts.h"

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
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(QStringLiteral("An unexpected error occurred."));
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
