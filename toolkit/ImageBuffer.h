// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// A fresh image for a decoder to fill, whose memory is cheap to touch the
// first time.
//
// Every 4 KB page of fresh memory costs a page fault on first write; for a
// 5 MB picture on a virtual machine that is 1,200 faults and took four times
// as long as decoding it. So large pixel buffers get mappings of their own on
// 2 MB boundaries, offered to the kernel for transparent huge pages and faulted in
// with one call. When the image's last copy goes, its mapping is kept as the
// one spare that the next large picture reuses.
namespace ImageBuffer {

// A null image when the size is empty or the memory cannot be had.
QImage create(int width, int height, QImage::Format format);

} // namespace ImageBuffer
