// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// The identification pictures, 139 x 184 on pure white.
namespace Handsets {

constexpr int Width = 139;
constexpr int Height = 184;

// `model`: "A60" ... "SL65" or "CFX65"; a null image for others.
QImage identification(const QString &model);

// The USB cable's plug, for the X65 cable entry.
QImage usbPlug();

} // namespace Handsets
