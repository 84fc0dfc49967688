// SPDX-License-Identifier: MIT
#pragma once

#include "LookParts.h"

#include <QByteArray>

// The look's text description (skin.ini): colours, metrics, and for every
// control the picture, its 9-slice margins and one rectangle per state.
namespace Description {

QByteArray write(const QList<LookParts::Sheet> &sheets);

} // namespace Description
