// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QTimer>

// What keeps the pictures' memory down, all in one place. A built-in picture
// costs memory twice: its decoded pixels, and the pages of its encoded bytes
// that reading them brought in.
//
// Decoded pixels. Every 4 KB page of fresh memory costs a page fault on first
// write; for a 5 MB picture on a virtual machine that is 1,200 faults and took
// four times as long as decoding it. So large pixel buffers get mappings of
// their own on 2 MB boundaries, offered to the kernel for transparent huge
// pages and faulted in with one call. When the image's last copy goes, its
// mapping is kept as the one spare that the next large picture reuses, and a
// picture that replaces another no larger touches no fresh memory at all.
// When the largest picture to come is known, the first large buffer is
// mapped at its size and the pages beyond the first picture's are faulted in
// on a worker thread, so no later switch waits for fresh memory.
//
// Encoded bytes. The built-in pictures lie in one block of the binary, mapped
// from its file: clean pages that the kernel can take back and read in again
// from the page cache whenever they are read. Reading a picture maps in not
// only its own pages but whole blocks of the file around them (a megabyte and
// more), all counted against the program; so once pictures have been decoded,
// the block's pages are handed back.
//
// The decoders take their buffers from pixelBuffer(); a Picture made over an
// EncodedPages block tells it when it has decoded, so the picture areas, which
// decode on their first paint, need to know nothing of either.
namespace PictureMemory {

// The most a decoder gives one picture. A damaged header can claim up to
// 65535 x 65535 pixels (16 GiB) from a few bytes; Qt's own image readers
// refuse such pictures too.
// It is also the largest photograph a user may build in (67 million pixels):
// the build refuses a larger one.
constexpr quint64 MaxPictureBytes = 256ull * 1024 * 1024;

// Pictures of more pixels than this are photographs: a picture area that
// draws one much smaller has it decoded at a reduced size (see
// Picture::imageToFill), and once one of full size goes its buffer goes with
// it instead of being kept as the spare. Every drawn picture of the
// program's own is smaller: it is what one switch decodes within its frame.
constexpr qint64 PhotographFromPixels = 1'500'000;
// Whether a picture of `size` is a photograph.
constexpr bool isPhotographSize(QSize size)
{
    return qint64(size.width()) * size.height() > PhotographFromPixels;
}

// A fresh image for a decoder to fill; a null image when the size is empty
// or the memory cannot be had.
QImage pixelBuffer(int width, int height, QImage::Format format);

// The largest picture, in pixels of 32 bits, that will be decoded; an empty
// size when it is not known. Photographs are not waited for: they are
// decoded reduced where it matters.
void expectPicturesUpTo(QSize largest);

// A block of encoded bytes whose pages are handed back after decoding.
class EncodedPages
{
public:
    // `block` must be read-only memory mapped from a file (the program's own
    // data): its pages are dropped, and would read back as zeros if they
    // were anything else. It is handed back at once, since finding the
    // pictures in it has read parts of it already.
    explicit EncodedPages(QByteArrayView block);

    // A picture in the block has been decoded. The pages are handed back once
    // control is back in the event loop: a switch decodes two pictures in one
    // paint, and one release after it serves both.
    void pictureDecoded();
    void release();

private:
    QByteArrayView m_block;
    QTimer m_releaseSoon;
};

} // namespace PictureMemory
