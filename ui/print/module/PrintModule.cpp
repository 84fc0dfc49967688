// SPDX-License-Identifier: MIT
// The one entry of the printing module, looked up by name when the user
// first prints (ui/PrintingModule.cpp calls it with the same arguments).
#include "ui/print/PicturePrinter.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void QUORVIK_PRINT_ENTRY(QWidget *parent, const QString &title, const QImage &picture)
{
    PicturePrinter(title, picture).printWithDialog(parent);
}
