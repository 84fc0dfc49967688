// SPDX-License-Identifier: MIT
#include "app/Application.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/base/HandlerGuard.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QResource>

#include <exception>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("quorvik"));
    // No display name: X11 would append it to every window's caption, and the
    // preview's caption must read exactly as composed. The main window's
    // caption is the title, which is what the task bar shows.
    setApplicationVersion(ProgramIdentity::Version);
    setWindowIcon(builtInIcon());
    // Lets Wayland match the windows to the menu entry and its icon.
    setDesktopFileName(ProgramIdentity::AppId);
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

QIcon Application::builtInIcon()
{
    // One file per size, named by its side, of raw premultiplied ARGB32
    // pixels: wrapped in place, never decoded, since Qt's image reader costs
    // milliseconds on its first use. The sizes are chosen where the resource
    // is built; Qt converts each of them for the window manager when a
    // window is first shown.
    static const QString IconFolder = QStringLiteral(":/window-icon/");
    QIcon icon;
    const QStringList files = QDir(IconFolder).entryList(QDir::Files);
    for (const QString &file : files) {
        const int side = QStringView(file).chopped(5).toInt(); // "16.argb"
        const QResource pixels(IconFolder + file);
        if (side <= 0 || pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != qint64(side) * side * 4)
            continue;
        const QImage image(pixels.data(), side, side, side * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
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
