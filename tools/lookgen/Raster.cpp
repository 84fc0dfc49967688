// SPDX-License-Identifier: MIT
#include "Raster.h"

#include <algorithm>
#include <deque>

namespace Raster {

// Turns cut-corner outlines and colour rules into pixels of a QImage. A Shape works out the ring
// number of its inside pixels once, at construction; paint then walks the shape and hands each
// ring number to a shader, which can pick its colour with gloss, mix or withAlpha. paint replaces
// the pixels below it, while blend composites a single pixel over what is there.
QColor mix(const QColor &a, const QColor &b, double t)
{
    // Adding 0.5 before the cut to int rounds to nearest while t stays in 0..1: from 10 to 13 at
    // 0.5 gives 11.5, stored as 12.
    auto lerp = [t](int from, int to) { return int(from + (to - from) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(const QColor &c, int alpha)
{
    QColor result = c;
    result.setAlpha(alpha);
    return result;
}

Shape::Shape(QSize size, QList<int> topCut, QList<int> bottomCut)
    : m_size(size), m_topCut(std::move(topCut)), m_bottomCut(std::move(bottomCut)),
      m_rings(size_t(size.width() * size.height()), -1)
{
    // Breadth-first from the pixels that touch the outside.
    std::deque<QPoint> queue;
    for (int y = 0; y < m_size.height(); ++y) {
        for (int x = 0; x < m_size.width(); ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1)
                || !inside(x, y + 1);
            if (edge) {
                m_rings[size_t(y * m_size.width() + x)] = 0;
                queue.push_back(QPoint(x, y));
            }
        }
    }
    // Pixels leave the queue in order of distance, so the first number a pixel gets is its
    // smallest; the test for a negative ring keeps it from being queued twice.
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        const int next = ring(p.x(), p.y()) + 1;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (inside(q.x(), q.y()) && ring(q.x(), q.y()) < 0) {
                m_rings[size_t(q.y() * m_size.width() + q.x())] = next;
                queue.push_back(q);
            }
        }
    }
}

bool Shape::inside(int x, int y) const
{
    // The constructor relies on this answer when it probes neighbours at -1 or past the far edge.
    if (x < 0 || y < 0 || x >= m_size.width() || y >= m_size.height())
        return false;
    const int fromBottom = m_size.height() - 1 - y;
    int cut = 0;
    if (y < m_topCut.size())
        cut = m_topCut[y];
    if (fromBottom < m_bottomCut.size())
        cut = std::max(cut, m_bottomCut[fromBottom]);
    // The cut applies to both sides: width 10 with cut 3 keeps x from 3 to 6.
    return x >= cut && x < m_size.width() - cut;
}

int Shape::ring(int x, int y) const
{
    // There is no range check, so ask inside first; a cut-away pixel within the rectangle reads
    // -1.
    return m_rings[size_t(y * m_size.width() + x)];
}

void paint(QImage &image, QPoint origin, const Shape &shape, const Shader &shader)
{
    for (int y = 0; y < shape.size().height(); ++y)
        for (int x = 0; x < shape.size().width(); ++x)
            if (shape.inside(x, y))
                image.setPixelColor(origin.x() + x, origin.y() + y, shader(x, y, shape.ring(x, y)));
}

QColor gloss(int y, int height, const QColor &topA, const QColor &topB, const QColor &bottomA,
             const QColor &bottomB)
{
    // An odd height gives the extra row to the lower half: height 5 has rows 0 and 1 above, 2 to 4
    // below, and row 3 is halfway between bottomA and bottomB. One-row halves take their first
    // colour, which avoids dividing by zero.
    const int half = height / 2;
    if (y < half)
        return mix(topA, topB, half > 1 ? double(y) / (half - 1) : 0.0);
    const int rest = height - half;
    return mix(bottomA, bottomB, rest > 1 ? double(y - half) / (rest - 1) : 0.0);
}

void blend(QImage &image, int x, int y, const QColor &color)
{
    const QColor under = image.pixelColor(x, y);
    const double a = color.alphaF();
    const double ua = under.alphaF();
    // Source-over for straight alpha: the channels are weighted by alpha and divided by outA
    // again, so a fully transparent result has to return first.
    const double outA = a + ua * (1 - a);
    if (outA <= 0)
        return;
    auto channel = [&](double c, double u) { return (c * a + u * ua * (1 - a)) / outA; };
    image.setPixelColor(x, y, QColor::fromRgbF(float(channel(color.redF(), under.redF())),
                                               float(channel(color.greenF(), under.greenF())),
                                               float(channel(color.blueF(), under.blueF())),
                                               float(outA)));
}

} // namespace Raster
