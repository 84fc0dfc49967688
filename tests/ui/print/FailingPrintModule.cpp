// SPDX-License-Identifier: MIT
// A printing module whose every print fails, as one does when the printer
// does not take the page after the user accepted the dialog.
#include "ui/print/module/PrintModuleEntry.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT PrintModuleEntry QUORVIK_PRINT_ENTRY;

extern "C" bool QUORVIK_PRINT_ENTRY(QWidget *, const QString &, const QImage &)
{
    return false;
}
