// SPDX-License-Identifier: MIT
#pragma once

class QImage;
class QString;
class QWidget;

// Printing, loaded the first time the user prints. Qt's print support would
// otherwise be loaded and bound at every start-up for a command seldom used,
// so the printout lives in a module of our own (ui/print). It is code, a
// library, looked for in two places only, both fixed by the program's own
// folder: where the package installs it, then beside the program (a build
// folder).
namespace PrintingModule {

// The system's print dialog for `picture`, over `parent`; the page prints
// once the user accepts it. Throws when the module cannot be loaded, and
// when the user accepted and the page did not print.
void printPicture(QWidget *parent, const QString &title, const QImage &picture);

// A build folder's tests run from a folder of their own: this one is
// tried first.
void setFolderForTests(const QString &folder);

} // namespace PrintingModule
