// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

// The test-point pictures: a photograph-like drawing of each handset's
// board with its test point marked.
namespace Boards {

// `model` is the catalogue text ("A60" ... "SL65"); a null image for others.
// The test point and its ground are drawn at those places, in picture pixels.
QImage testPoint(const QString &model, QPointF testPoint, QPointF ground);

} // namespace Boards
