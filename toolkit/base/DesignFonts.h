// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The faces the windows are designed with, named once. The classic names are
// mapped onto installed fonts by installFontSubstitutions (Fonts.h).
namespace DesignFonts {
// The dialog face: windows, labels and hints, 8 pt.
inline const QString DialogFamily = QStringLiteral("MS Sans Serif");
constexpr int DialogPoints = 8;
// What the dialog face is drawn with here: metrically close and installed
// with the program's packages.
inline const QString DialogSubstitute = QStringLiteral("Liberation Sans");
// The caption and the selector's rows: Arial sized so a line is 14 pixels
// high (the caption's is bold).
inline const QString LineFamily = QStringLiteral("Arial");
constexpr int LinePixels = 14;
} // namespace DesignFonts
