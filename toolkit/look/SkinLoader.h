// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct SkinLookData;

// Reads an unpacked look (its description and every picture it names) from
// a resource folder into memory, all at once, so painting never decodes.
namespace SkinLoader {

// False (with `data` partly filled) when the folder is not a complete look.
bool load(const QString &root, SkinLookData &data);

} // namespace SkinLoader
