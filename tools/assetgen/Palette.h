// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The colours the whole picture set shares, so the banner, texture, icons
// and drawings read as one family with the program's blue/steel look.
namespace Palette {

inline const QColor TitleBlue(11, 121, 202);   // the title label's shadow colour
inline const QColor DeepBlue(6, 46, 96);
inline const QColor NightBlue(10, 22, 44);
inline const QColor Cyan(70, 200, 240);
inline const QColor Steel(150, 164, 180);
inline const QColor LightSteel(214, 222, 232);
inline const QColor DarkSteel(62, 72, 86);
inline const QColor Paper(250, 251, 253);
inline const QColor Ink(24, 30, 40);
inline const QColor MarkRed(232, 28, 36);
inline const QColor MarkYellow(255, 222, 40);
inline const QColor Gold(212, 170, 72);
inline const QColor Amber(246, 168, 32);
inline const QColor Leaf(84, 186, 72);

} // namespace Palette
