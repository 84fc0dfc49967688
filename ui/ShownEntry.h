// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/pictures/Picture.h"

#include <QString>

#include <functional>

// What the main window shows of the chosen entry: its title label's text and
// its test-point picture. The preview reads this, and nothing else of the
// main window, each time it is shown.
struct ShownEntry
{
    QString title;
    Picture picture;
};

using ShownEntrySource = std::function<ShownEntry()>;
