// SPDX-License-Identifier: MIT
#pragma once

#include "LookParts.h"

// One function per picture sheet of the look.
namespace LookPictures {

LookParts::Sheet frame();
LookParts::Sheet captionButtons();
LookParts::Sheet panel();
LookParts::Sheet button();
LookParts::Sheet comboBox();
LookParts::Sheet comboArrow();
LookParts::Sheet listFrame();
LookParts::Sheet listItem();
LookParts::Sheet hint();
LookParts::Sheet menuFrame();
LookParts::Sheet menuItem();
LookParts::Sheet menuSeparator();

} // namespace LookPictures
