// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>

// The text interface of a control that shows one line of text a user can
// read but not select, edit or move a caret through (the title label, the
// closed selector). Readers get at the text and its length; where the
// characters lie is left to the control.
class ReadOnlyTextInterface : public QAccessibleTextInterface
{
public:
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

protected:
    virtual QString shownText() const = 0;
};
