// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// Maps the classic Windows font names the windows are designed with onto
// fonts that are installed here, so layouts do not depend on the machine.
void installFontSubstitutions();

// How a pixel size is chosen for a line height (QFontMetrics::height()).
enum class LineHeightFit {
    // The size whose line height comes closest, the smaller size on a tie.
    Closest,
    // The smallest size whose line height is exactly the one asked for; when
    // no size gives it, the largest whose line is shorter.
    ExactElseShorter,
};

// The pixel size in [smallest, largest] that gives `font` the line height
// `lineHeight` by `fit`. Line heights grow with the pixel size, so only the
// sizes around the answer are measured, and only the first of them through
// the font database. Answers are remembered for the run.
int pixelSizeForLineHeight(const QFont &font, int lineHeight, int smallest, int largest,
                           LineHeightFit fit);
