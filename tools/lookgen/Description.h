// SPDX-License-Identifier: MIT
#pragma once

#include "LookParts.h"

#include <QByteArray>
#include <QString>

// The look's text description (skin.ini): colours, metrics, and for every
// control the picture, its 9-slice margins and one rectangle per state.
// Empty, with `error` set, when the sheets do not draw every control the
// look needs in every state it needs.
namespace Description {

QByteArray write(const QList<LookParts::Sheet> &sheets, QString *error);

} // namespace Description
