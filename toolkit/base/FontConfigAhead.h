// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own, started
// before the application object. Reading it (parsing the configuration
// files and loading the font caches) is the largest single step of a start,
// and Qt would do it on the main thread at the first text it measures, after
// the connection to the window system is set up; this way the two overlap.
// wait() before the first font is used, so the main thread never starts a
// second reading of its own.
class FontConfigAhead
{
public:
    FontConfigAhead();
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead &) = delete;
    FontConfigAhead &operator=(const FontConfigAhead &) = delete;

    void wait();

private:
    std::thread m_reading;
};
