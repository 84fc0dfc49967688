// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CatalogueTable.h"
#include "catalogue/ModelEntry.h"

#include <QByteArrayView>
#include <QStringList>

#include <span>

// The fixed, ordered table of selectable entries and the decorative pictures,
// as CatalogueTable.h names them. Built once on first use from the
// compiled-in resources; read-only after.
namespace Catalogue {

// The entries in list order (the order the selector shows them).
std::span<const ModelEntry> entries();

// The entry texts in list order, for filling the selector.
QStringList texts();

// The entry whose text equals `text` byte for byte (case-sensitive, whole
// string), or nullptr.
const ModelEntry *findByText(QByteArrayView text);

using Decoration = CatalogueTable::Decoration;
const PictureAsset &decoration(Decoration role);

// The one block of the binary's read-only data that holds every picture's
// encoded bytes, mapped from the program's file, for the memory measures
// that hand its pages back to the system once it has been read.
QByteArrayView encodedBlock();

} // namespace Catalogue
