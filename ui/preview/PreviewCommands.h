// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>

// The preview's commands: the picture's context menu lists them in this
// order, each with its first key, and every key runs its command anywhere in
// the preview window.
enum class PreviewCommand { CopyPicture, Print, ZoomIn, ZoomOut, NaturalSize, FitToWindow, GoToTestPoint, FullScreen };

struct PreviewCommandEntry
{
    PreviewCommand command;
    const char *text;
    QList<QKeySequence> keys;
    // A separator follows it in the menu.
    bool endsGroup = false;
};

// The texts are marked for translation in the "PreviewCommands" context.
const QList<PreviewCommandEntry> &previewCommands();
