// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>

// Checks a binary resource bundle (`rcc --binary` output) before it is
// handed to QResource, which trusts the offsets it finds: a damaged bundle
// must give the fallback look, not a read past the end.
namespace SkinBundle {

bool isWellFormed(QByteArrayView bundle);

} // namespace SkinBundle
