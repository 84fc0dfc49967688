// SPDX-License-Identifier: MIT
#include "toolkit/FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

// FcInit sets the process's current configuration once, atomically, and
// does nothing when one is set: Qt's own call then finds it ready.
FontConfigAhead::FontConfigAhead() : m_reading([] { FcInit(); })
{
}

FontConfigAhead::~FontConfigAhead()
{
    wait();
}

void FontConfigAhead::wait()
{
    if (m_reading.joinable())
        m_reading.join();
}
