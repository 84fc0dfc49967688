// SPDX-License-Identifier: MIT
#include "ui/look/StoredLook.h"

#include <QResource>

QByteArrayView StoredLook::bytes()
{
    // Stored uncompressed, so the resource's data is the bundle itself, with
    // no copy.
    const QResource stored(Resource);
    return QByteArrayView(reinterpret_cast<const char *>(stored.data()), stored.size());
}
