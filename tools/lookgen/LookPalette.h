// SPDX-License-Identifier: MIT
#pragma once

#include "ProgramDefaults.h"

#include <QColor>

// The look's colours: the deep-blue/sky-blue gloss of the banner and the
// title texture, an orange accent from the banner's lettering, and a light
// cool grey-blue face. The face, text and outline colours are the program's
// own (ProgramDefaults.h).
namespace LookPalette {

inline const QColor Navy = ProgramDefaults.captionShadow;          // outer outlines
inline const QColor DeepBlue(14, 76, 142);
inline const QColor MidBlue(26, 110, 192);
inline const QColor Sky(60, 155, 230);
inline const QColor LightSky(143, 208, 255);
inline const QColor Ice(226, 241, 255);
inline const QColor Face = ProgramDefaults.face;
inline const QColor FaceLight(245, 248, 252);
inline const QColor FaceShade(200, 212, 226);
inline const QColor SteelBorder(122, 148, 178);
inline const QColor SteelLight(176, 192, 210);
inline const QColor Field(255, 255, 255);
inline const QColor Orange(243, 154, 30);
inline const QColor LightOrange(255, 196, 104);
inline const QColor DarkOrange(190, 92, 8);
inline const QColor Ink = ProgramDefaults.windowText;
inline const QColor Muted = ProgramDefaults.disabledText;
inline const QColor White(255, 255, 255);

// Caption bar, active and inactive.
inline const QColor CaptionGlossTop(96, 186, 246);
inline const QColor CaptionGlossBottom(54, 150, 224);
inline const QColor CaptionBodyTop(26, 112, 196);
inline const QColor CaptionBodyBottom(20, 96, 178);
inline const QColor CaptionGreyGlossTop(184, 201, 218);
inline const QColor CaptionGreyGlossBottom(160, 179, 200);
inline const QColor CaptionGreyBodyTop(132, 154, 178);
inline const QColor CaptionGreyBodyBottom(120, 142, 167);
inline const QColor GreyOutline = ProgramDefaults.captionShadowInactive;

} // namespace LookPalette
