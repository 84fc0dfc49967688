// SPDX-License-Identifier: MIT
#pragma once

class QImage;

// Puts `image` on the clipboard at its own resolution, offered as a PNG file
// for other programs and as an image for Qt ones. The PNG is encoded only
// when a program asks for it, and once.
void copyPictureToClipboard(const QImage &image);
