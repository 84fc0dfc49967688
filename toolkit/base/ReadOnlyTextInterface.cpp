// SPDX-License-Identifier: MIT
#include "toolkit/base/ReadOnlyTextInterface.h"

#include <QtGlobal>

void ReadOnlyTextInterface::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int ReadOnlyTextInterface::selectionCount() const
{
    return 0;
}

void ReadOnlyTextInterface::addSelection(int, int) {}

void ReadOnlyTextInterface::removeSelection(int) {}

void ReadOnlyTextInterface::setSelection(int, int, int) {}

int ReadOnlyTextInterface::cursorPosition() const
{
    return 0;
}

void ReadOnlyTextInterface::setCursorPosition(int) {}

void ReadOnlyTextInterface::scrollToSubstring(int, int) {}

// An end of -1 reads to the end, as readers ask for the whole text.
QString ReadOnlyTextInterface::text(int startOffset, int endOffset) const
{
    const QString all = shownText();
    const int size = int(all.size());
    const int start = qBound(0, startOffset, size);
    const int end = endOffset < 0 ? size : qBound(start, endOffset, size);
    return all.mid(start, end - start);
}

int ReadOnlyTextInterface::characterCount() const
{
    return int(shownText().size());
}

// One run of plain text: no attributes to tell.
QString ReadOnlyTextInterface::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
