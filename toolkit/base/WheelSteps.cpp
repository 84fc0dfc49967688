// SPDX-License-Identifier: MIT
#include "toolkit/base/WheelSteps.h"

#include <QWheelEvent>

int WheelSteps::add(int angleDelta)
{
    if ((angleDelta > 0 && m_leftOver < 0) || (angleDelta < 0 && m_leftOver > 0))
        m_leftOver = 0;
    m_leftOver += angleDelta;
    // Division truncates towards zero: a partial notch stays, either way.
    const int steps = m_leftOver / QWheelEvent::DefaultDeltasPerStep;
    m_leftOver -= steps * QWheelEvent::DefaultDeltasPerStep;
    return steps;
}
