// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>

// How the selector and its open list read a key press.
namespace SelectorKeys {

inline Qt::KeyboardModifiers chord(const QKeyEvent *event)
{
    return event->modifiers() & ~Qt::KeypadModifier;
}

// Alt with a letter, digit or other character: no typed search and no
// mnemonic while the selector has the keys.
inline bool isAltCharacter(const QKeyEvent *event)
{
    if (!(chord(event) & Qt::AltModifier))
        return false;
    const int key = event->key();
    return (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
           || (!event->text().isEmpty() && event->text().at(0).isPrint());
}

// A character for the typed search (Shift allowed, no other modifier).
inline bool isTypedCharacter(const QKeyEvent *event)
{
    if (chord(event) & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return !event->text().isEmpty() && event->text().at(0).isPrint();
}

// -1 for Up and Left, +1 for Down and Right, 0 for any other key.
inline int arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

} // namespace SelectorKeys
