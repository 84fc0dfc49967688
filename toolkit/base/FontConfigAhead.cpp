// SPDX-License-Identifier: MIT
#include "toolkit/base/FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

// FcInit sets the process's current configuration once, atomically, and
// does nothing when one is set: Qt's own call then finds it ready.
FontConfigAhead::FontConfigAhead()
{
    try {
        m_reading = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt reads the configuration itself, as usual.
    }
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
