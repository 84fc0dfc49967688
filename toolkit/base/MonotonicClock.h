// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

// The clock every timing rule reads (the hints' delays, the selector's typed
// search): milliseconds that only go forward. Each rule takes one, so a test
// can advance time instead of sleeping; an empty one means the real clock.
using MonotonicClock = std::function<qint64()>;

inline qint64 monotonicMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
