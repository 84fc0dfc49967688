// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The two data-cable wiring drawings, on a light background in a few flat
// inks, so they survive reduction to an 8-bit palette.
namespace Schematics {

QImage connectorCable(); // 443 x 260: 12-pin phone connector to a serial data cable
QImage usbCable();       // 620 x 280: USB plug to the phone connector

} // namespace Schematics
