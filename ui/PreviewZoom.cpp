// SPDX-License-Identifier: MIT
#include "ui/PreviewZoom.h"

#include <algorithm>
#include <cmath>

namespace PreviewZoom {

namespace {

// Steps this close are one step: the fractions and 1 / ratio differ only by
// rounding.
constexpr double Same = 1e-9;

bool same(double a, double b) { return std::abs(a - b) <= Same * std::max(a, b); }

} // namespace

std::vector<double> steps(double devicePixelRatio)
{
    std::vector<double> ladder(std::begin(Ladder), std::end(Ladder));
    if (devicePixelRatio <= 0)
        return ladder;
    const double device = 1.0 / devicePixelRatio;
    const auto found = std::find_if(ladder.begin(), ladder.end(), [device](double step) { return same(step, device); });
    if (found != ladder.end())
        *found = device; // exactly, so the drawing sees a scale of 1
    else
        ladder.insert(std::lower_bound(ladder.begin(), ladder.end(), device), device);
    return ladder;
}

double stepIn(double zoom, double devicePixelRatio)
{
    for (double step : steps(devicePixelRatio)) {
        if (step > zoom && !same(step, zoom))
            return step;
    }
    return zoom;
}

double stepOut(double zoom, double devicePixelRatio)
{
    const std::vector<double> ladder = steps(devicePixelRatio);
    for (auto step = ladder.rbegin(); step != ladder.rend(); ++step) {
        if (*step < zoom && !same(*step, zoom))
            return *step;
    }
    return zoom;
}

bool isDeviceStep(double zoom, double devicePixelRatio)
{
    return same(zoom * devicePixelRatio, 1.0);
}

QList<QKeySequence> zoomInKeys()
{
    // Ctrl+= is the same key as Ctrl+plus without Shift on many layouts.
    return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
}

QList<QKeySequence> zoomOutKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_Minus)}; }

QList<QKeySequence> naturalSizeKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_0)}; }

QList<QKeySequence> copyKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_C)}; }

} // namespace PreviewZoom
