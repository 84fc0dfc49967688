// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/ModelEntry.h"

#include <QByteArrayView>
#include <QStringList>

#include <span>

// The fixed, ordered table of selectable entries and the decorative pictures.
// Built once on first use from the compiled-in resources; read-only after.
namespace Catalogue {

// The entries in list order (the order the selector shows them).
std::span<const ModelEntry> entries();

// The entry texts in list order, for filling the selector.
QStringList texts();

// The entry whose text equals `text` byte for byte (case-sensitive, whole
// string), or nullptr.
const ModelEntry *findByText(QByteArrayView text);

enum class Decoration {
    Banner,           // the program's title, lower right of the main window
    TitleTexture,     // fills the lettering of the main window's title label
    FirstMessenger,   // icon beside the ICQ line of the about window
    SecondMessenger,  // icon beside the messenger line of the about window
};
const PictureAsset &decoration(Decoration role);

// Hands the pages of the pictures' encoded bytes back to the system; call it
// once a picture is decoded. They are read in again if needed.
void releaseEncodedPages();
// The same, once control is back in the event loop; calls before then are
// served by that one release.
void releaseEncodedPagesSoon();

} // namespace Catalogue
