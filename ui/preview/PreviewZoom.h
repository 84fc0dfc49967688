// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// How far the preview zooms, and in which steps; each fact lives here once.
// A zoom is logical pixels per picture pixel: 1 is the natural size.
namespace PreviewZoom {

constexpr double Natural = 1.0;

// Simple fractions, so the common device pixel ratios (1.5, 2, 3, 4) find
// their own step, 1 / ratio, already on the ladder.
inline constexpr double Ladder[] = {1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3, 1.0, 3.0 / 2,
                                    2.0,     3.0,     4.0,     6.0,     8.0};

// The ladder at a device pixel ratio: with the step 1 / ratio, where one
// picture pixel covers one device pixel, in order.
std::vector<double> steps(double devicePixelRatio);

// The next step above or below `zoom`; `zoom` itself at either end.
double stepIn(double zoom, double devicePixelRatio);
double stepOut(double zoom, double devicePixelRatio);

// The largest zoom at which a picture of `natural` size fits in `room`:
// never above the natural size, which only the zoom steps pass, and never
// below the bottom step.
double fitting(QSize natural, QSize room);

// The test point is shown at a zoom its pad and what lies around it are
// read at: the largest step from TestPointLeast up to TestPointMost at which
// its ground point, `toGround` picture pixels away, still shows with
// TestPointRoom logical pixels to spare in a view of `view` with the test
// point in its middle; TestPointLeast where none does or no ground is known.
constexpr double TestPointLeast = 2.0;
constexpr double TestPointMost = 4.0;
constexpr int TestPointRoom = 32;
double forTestPoint(std::optional<QPointF> toGround, QSize view, double devicePixelRatio);

// The zoom as people read it: "400 %", "77 %".
QString percent(double zoom);

// True when `zoom` puts one picture pixel on one device pixel.
bool isDeviceStep(double zoom, double devicePixelRatio);

// A notch of the wheel with Ctrl held takes one step; a pinch takes one
// step each time it has grown or shrunk the picture by this factor.
constexpr double PinchStep = 1.25;

} // namespace PreviewZoom
