// SPDX-License-Identifier: MIT
#include "LookParts.h"

#include "LookPictures.h"

namespace LookParts {

// Gathers the sheets that the LookPictures functions return into one list; lookgen's main
// describes that list and then writes one bitmap per sheet in this order.
QList<Sheet> sheets()
{
    return {LookPictures::frame(),     LookPictures::captionButtons(), LookPictures::panel(),
            LookPictures::button(),    LookPictures::comboBox(),       LookPictures::comboArrow(),
            LookPictures::listFrame(), LookPictures::listItem(),       LookPictures::hint(),
            LookPictures::menuFrame(), LookPictures::menuItem(),       LookPictures::menuSeparator()};
}

} // namespace LookParts
