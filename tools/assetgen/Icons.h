// SPDX-License-Identifier: MIT
#pragma once

#include "Writers.h"

#include <QList>

// The two messenger icons of the about window, each drawn afresh at every
// size rather than scaled, so the small ones stay crisp.
namespace Icons {

// What the images without alpha are laid over: the about window's face.
constexpr QRgb FlattenOnto = 0xffe4e9f0;

QList<Writers::IconImage> firstMessenger();  // flower: 16/24/32 at 24 bits, 16/24/32/48 at 32
QList<Writers::IconImage> secondMessenger(); // two people: 16 at 4/8/32 bits, 32 and 48 at 8/32

} // namespace Icons
