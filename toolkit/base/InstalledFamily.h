// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The installed family Qt's own matching draws `family` with, found without
// matching against every installed face: `family` itself when it is
// installed, else the first installed of its substitutes (QFont::substitutes),
// else the first installed of the families fontconfig's rules bind strongly
// to the name (Arial's metric aliases). A font asked for by that name is the
// same face drawn the same way, but Qt finds it in its own database at once,
// where a name it does not have sends it through fontconfig's fallback sort
// of every installed face, once for the name and once for its substitute.
// When none of them is installed, `family` itself: Qt's fallback then chooses
// as it always does. Needs the application object; answers are kept for the run.
QString installedFamily(const QString &family);
