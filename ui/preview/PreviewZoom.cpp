// SPDX-License-Identifier: MIT
#include "ui/preview/PreviewZoom.h"

#include <algorithm>
#include <cmath>

namespace PreviewZoom {

namespace {

// Steps this close are one step: the fractions and 1 / ratio differ only by
// rounding.
constexpr double Same = 1e-9;

// The tolerance grows with the larger value, so it suits positive zooms at both ends of the
// ladder.
bool same(double a, double b) { return std::abs(a - b) <= Same * std::max(a, b); }

} // namespace

std::vector<double> steps(double devicePixelRatio)
{
    std::vector<double> ladder(std::begin(Ladder), std::end(Ladder));
    // Without a usable ratio the plain ladder stands, and nothing divides by zero.
    if (devicePixelRatio <= 0)
        return ladder;
    const double device = 1.0 / devicePixelRatio;
    // A ratio of 3 finds 1/3 and overwrites it; 1.25 finds nothing, so 0.8 goes in between 2/3 and
    // 1, which keeps the ladder ascending as stepIn, stepOut and forTestPoint need.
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
        // A zoom a rounding error below a step counts as on it; otherwise the step in would seem
        // to do nothing.
        if (step > zoom && !same(step, zoom))
            return step;
    }
    return zoom;
}

double stepOut(double zoom, double devicePixelRatio)
{
    const std::vector<double> ladder = steps(devicePixelRatio);
    // Walked from the top, so the first step clearly below is the nearest: 0.77 goes to 2/3 at a
    // ratio of 1.
    for (auto step = ladder.rbegin(); step != ladder.rend(); ++step) {
        if (*step < zoom && !same(*step, zoom))
            return *step;
    }
    return zoom;
}

double fitting(QSize natural, QSize room)
{
    // A width or height of zero would be divided by below.
    if (natural.isEmpty())
        return Natural;
    const double across = double(room.width()) / natural.width();
    const double down = double(room.height()) / natural.height();
    // The tighter side decides: 400 x 300 in 200 x 200 gives 0.5, not 0.67.
    return std::clamp(std::min(across, down), Ladder[0], Natural);
}

double forTestPoint(std::optional<QPointF> toGround, QSize view, double devicePixelRatio)
{
    double chosen = TestPointLeast;
    if (!toGround)
        return chosen;
    // Half the view, as the test point sits in its middle: 800 wide leaves 368, so a ground point
    // 100 across fits at 3 but not at 4.
    const double roomAcross = view.width() / 2.0 - TestPointRoom;
    const double roomDown = view.height() / 2.0 - TestPointRoom;
    for (double step : steps(devicePixelRatio)) {
        if (step < TestPointLeast || step > TestPointMost)
            continue;
        // Steps ascend, so the last one that fits is the largest.
        if (std::abs(toGround->x()) * step <= roomAcross && std::abs(toGround->y()) * step <= roomDown)
            chosen = step;
    }
    return chosen;
}

QString percent(double zoom)
{
    return QStringLiteral("%1 %").arg(qRound(zoom * 100));
}

bool isDeviceStep(double zoom, double devicePixelRatio)
{
    return same(zoom * devicePixelRatio, 1.0);
}

} // namespace PreviewZoom
