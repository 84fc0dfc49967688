// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// The test-point pictures: a photograph-like drawing of each handset's
// board with its test point marked.
namespace Boards {

// `model` is the catalogue text ("A60" ... "SL65"); a null image for others.
QImage testPoint(const QString &model);

} // namespace Boards
