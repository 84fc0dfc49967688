// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/look/SkinLookData.h"

// What the program draws with when no look is loaded. The look is drawn to
// it: its pictures are cut to these metrics and painted around these text
// and face colours, and its description repeats them, so the two cannot
// drift apart.
inline const SkinLookData ProgramDefaults;
