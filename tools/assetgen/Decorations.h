// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace Decorations {

QImage banner();       // 269 x 83: the program's title
QImage titleTexture(); // 950 x 44: fills the title label's lettering

} // namespace Decorations
