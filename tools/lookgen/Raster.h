// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

#include <functional>
#include <vector>

// Pixel-exact drawing for the look's pictures: shapes with cut corners,
// rings counted inwards from the outline, and row gradients. Everything is
// set pixel by pixel so edges stay crisp at 1 px.
namespace Raster {

QColor mix(const QColor &a, const QColor &b, double t);
QColor withAlpha(const QColor &c, int alpha);

// A rectangle whose corners are cut by a staircase: cut[i] pixels are left
// out at row i from the top (or bottom) edge, on both sides.
class Shape
{
public:
    Shape(QSize size, QList<int> topCut, QList<int> bottomCut);

    bool inside(int x, int y) const;
    // 0 on the outline, 1 just inside it, and so on (4-neighbour steps).
    int ring(int x, int y) const;
    QSize size() const { return m_size; }

private:
    QSize m_size;
    QList<int> m_topCut;
    QList<int> m_bottomCut;
    std::vector<int> m_rings;
};

using Shader = std::function<QColor(int x, int y, int ring)>;

// Paints every pixel inside `shape` with `shader`, offset by `origin`.
void paint(QImage &image, QPoint origin, const Shape &shape, const Shader &shader);

// Gloss: an upper half from topA to topB, a lower half from bottomA to bottomB,
// sampled at row y of an area `height` rows high.
QColor gloss(int y, int height, const QColor &topA, const QColor &topB, const QColor &bottomA,
             const QColor &bottomB);

void blend(QImage &image, int x, int y, const QColor &color);

} // namespace Raster
