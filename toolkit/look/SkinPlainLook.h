// SPDX-License-Identifier: MIT
#pragma once

struct SkinLookData;

// The built-in plain look, used until a stored look is unpacked or when it
// cannot be: flat pictures in the same colours and metrics, so every control
// draws the same way whichever look it has.
namespace SkinPlainLook {

void fill(SkinLookData &data);

} // namespace SkinPlainLook
