// SPDX-License-Identifier: MIT
#include "ui/preview/PreviewCommands.h"

#include <QCoreApplication>

const QList<PreviewCommandEntry> &previewCommands()
{
    // Ctrl+= is the same key as Ctrl+plus without Shift on many layouts. F
    // fits and F11 fills the screen as in the desktops' image viewers; they
    // have no key for a point of interest, so T takes the test point's
    // initial, a plain letter like F.
    static const QList<PreviewCommandEntry> commands{
        {PreviewCommand::CopyPicture, QT_TRANSLATE_NOOP("PreviewCommands", "&Copy picture"),
         {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {PreviewCommand::Print, QT_TRANSLATE_NOOP("PreviewCommands", "&Print..."),
         {QKeySequence(Qt::CTRL | Qt::Key_P)}, true},
        {PreviewCommand::ZoomIn, QT_TRANSLATE_NOOP("PreviewCommands", "Zoom &in"),
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {PreviewCommand::ZoomOut, QT_TRANSLATE_NOOP("PreviewCommands", "Zoom &out"),
         {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {PreviewCommand::NaturalSize, QT_TRANSLATE_NOOP("PreviewCommands", "&Natural size"),
         {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {PreviewCommand::FitToWindow, QT_TRANSLATE_NOOP("PreviewCommands", "&Fit to window"),
         {QKeySequence(Qt::Key_F)}},
        {PreviewCommand::GoToTestPoint, QT_TRANSLATE_NOOP("PreviewCommands", "Go to &test point"),
         {QKeySequence(Qt::Key_T)}, true},
        {PreviewCommand::FullScreen, QT_TRANSLATE_NOOP("PreviewCommands", "Full &screen"),
         {QKeySequence(Qt::Key_F11)}},
    };
    return commands;
}
