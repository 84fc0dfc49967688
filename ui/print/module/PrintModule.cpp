// SPDX-License-Identifier: MIT
// The one entry of the printing module, looked up by name when the user
// first prints (ui/PrintingModule.cpp), declared with the type both sides
// share: a definition that strayed from it would not compile.
#include "ui/print/PicturePrinter.h"
#include "ui/print/module/PrintModuleEntry.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT PrintModuleEntry QUORVIK_PRINT_ENTRY;
static_assert(std::is_same_v<decltype(QUORVIK_PRINT_ENTRY), PrintModuleEntry>);

extern "C" bool QUORVIK_PRINT_ENTRY(QWidget *parent, const QString &title, const QImage &picture)
{
    return PicturePrinter(title, picture).printWithDialog(parent);
}
