// SPDX-License-Identifier: MIT
#pragma once

class QImage;
class QString;
class QWidget;

// The printing module's one entry, exported by the name the build gives it
// (PrintModulePlace::Entry) and looked up by that name the first time the
// user prints: the system's print dialog for `picture` over `parent`; the
// page prints once the user accepts it. False when it was accepted and did
// not print. The module declares its entry with this type, and the program
// calls it through this type, so the two cannot disagree.
using PrintModuleEntry = bool(QWidget *parent, const QString &title, const QImage &picture);
