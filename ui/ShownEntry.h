// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/pictures/Picture.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

// What the main window shows of the chosen entry: its title label's text and
// its test-point picture, with where the test point and its ground lie on
// that picture (in its pixels). The preview reads this, and nothing else of
// the main window, each time it is shown.
struct ShownEntry
{
    QString title;
    Picture picture;
    std::optional<QPoint> testPoint = {};
    std::optional<QPoint> ground = {};
};

using ShownEntrySource = std::function<ShownEntry()>;
