// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive tools take each window for: the main window and the preview
// are frames, read by their titles; the about window is a dialog. Only what
// readers are told changes: the windows' own types stay as they are.
class WindowRoles
{
public:
    // Registers the factory once; each window calls it before anything asks
    // for its interface, which is made once and kept.
    static void install();

private:
    static QAccessibleInterface *create(const QString &className, QObject *object);
};
