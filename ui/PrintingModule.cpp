// SPDX-License-Identifier: MIT
#include "ui/PrintingModule.h"

#include "ui/PrintModulePlace.h"
#include "ui/print/module/PrintModuleEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <stdexcept>

namespace PrintingModule {

namespace {

using Entry = PrintModuleEntry *;

// Finds the print module on first use, resolves its entry function and passes every print call to
// it. printPicture keeps the resolved pointer, so a successful search is never repeated; a failed
// one throws before the pointer is set, and the next call searches again. The test folder is read
// only during a search, so it has to be set before the first successful one.
QString &folderForTests()
{
    static QString folder;
    return folder;
}

// Loaded once and kept: the dialog's classes live in it.
Entry loadEntry()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{QDir::cleanPath(program + QLatin1Char('/') + PrintModulePlace::FromProgram), program};
    if (!folderForTests().isEmpty())
        folders.prepend(folderForTests());
    QStringList problems;
    for (const QString &folder : std::as_const(folders)) {
        const QString path = folder + QLatin1Char('/') + PrintModulePlace::File;
        if (!QFileInfo::exists(path))
            continue;
        static QLibrary module;
        module.setFileName(path);
        if (auto entry = reinterpret_cast<Entry>(module.resolve(PrintModulePlace::Entry)))
            return entry;
        // A module that exists but does not resolve leaves its reason here and the next folder is
        // tried. Folders without the file add nothing, so an empty list after the loop means it
        // was found nowhere.
        problems << module.errorString();
    }
    if (problems.isEmpty())
        problems << QStringLiteral("%1 is in none of %2").arg(PrintModulePlace::File, folders.join(QStringLiteral(", ")));
    throw std::runtime_error(("Printing is not available: " + problems.join(QStringLiteral("; "))).toStdString());
}

} // namespace

void printPicture(QWidget *parent, const QString &title, const QImage &picture)
{
    static Entry entry = nullptr;
    if (!entry)
        entry = loadEntry();
    // Reported as any failure of a command is, by the handler that ran it.
    if (!entry(parent, title, picture))
        throw std::runtime_error("The picture could not be printed: the printer did not take the page.");
}

void setFolderForTests(const QString &folder)
{
    folderForTests() = folder;
}

} // namespace PrintingModule
