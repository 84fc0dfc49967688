// SPDX-License-Identifier: MIT
#include "toolkit/pictures/PictureMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;
// From this size on a picture gets a mapping of its own, given back to the
// system when the picture goes; the heap would keep it for smaller blocks and
// the next, larger picture would come on top of it.
constexpr std::size_t OwnMappingFrom = std::size_t(256) << 10;

struct Mapping
{
    void *start = nullptr;
    std::size_t length = 0;
};

std::size_t roundUp(std::size_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

std::uintptr_t pageSize()
{
    return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
}

// The largest picture's size in bytes, when known: large buffers are mapped
// at that size, so the first one serves every later picture.
std::atomic<std::size_t> s_largestExpected{0};

// The part of a fresh mapping that a worker thread is faulting in. The lock
// is held while it does, so the mapping cannot be given back meanwhile.
std::mutex s_prefaultLock;
Mapping s_prefaulting;

bool overlaps(const Mapping &a, const Mapping &b)
{
    const auto aStart = reinterpret_cast<std::uintptr_t>(a.start);
    const auto bStart = reinterpret_cast<std::uintptr_t>(b.start);
    return aStart < bStart + b.length && bStart < aStart + a.length;
}

void unmap(Mapping mapping)
{
    if (!mapping.start)
        return;
    const std::lock_guard lock(s_prefaultLock);
    if (overlaps(mapping, s_prefaulting))
        s_prefaulting = {};
    munmap(mapping.start, mapping.length);
}

// Faults `rest` in on a worker thread, so the pictures that come later find
// their memory ready instead of paying for it on the switch that shows them.
void prefaultLater(Mapping rest)
{
    {
        const std::lock_guard lock(s_prefaultLock);
        s_prefaulting = rest;
    }
    try {
        std::thread([rest] {
            const std::lock_guard lock(s_prefaultLock);
            if (s_prefaulting.start == rest.start && s_prefaulting.length == rest.length)
                madvise(rest.start, rest.length, MADV_POPULATE_WRITE);
            s_prefaulting = {};
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the pages fault in as they are first written.
        const std::lock_guard lock(s_prefaultLock);
        s_prefaulting = {};
    }
}

// The last large buffer given back stays mapped for the next large picture: a
// picture that replaces another no larger touches no fresh memory at all, as
// a decoder writing into one reused buffer would. It is reused whole, never
// cut down: giving back part of a mapping shoots down the translations on
// every core, which on a virtual machine cost more than the decoding.
std::mutex s_spareLock;
Mapping s_spare;

Mapping takeSpare()
{
    const std::lock_guard lock(s_spareLock);
    return std::exchange(s_spare, Mapping{});
}

void keepAsSpare(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    if (mapping->length > std::size_t(PictureMemory::PhotographFromPixels) * 4 + HugePage) {
        // A photograph's: kept, it would hold its whole size for nothing.
        unmap(*mapping);
        delete mapping;
        return;
    }
    Mapping dropped;
    {
        const std::lock_guard lock(s_spareLock);
        dropped = std::exchange(s_spare, *mapping);
    }
    unmap(dropped);
    delete mapping;
}

// Maps `length` bytes starting on a huge-page boundary (the slack before and
// after is given back at once) and offers them for huge pages. The first
// `needed` bytes are faulted in now with one call instead of one fault per
// 4 KB page, the rest on a worker thread.
Mapping mapFresh(std::size_t length, std::size_t needed)
{
    const std::size_t wanted = length + HugePage;
    void *raw = mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return {};
    const auto address = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = roundUp(address, HugePage);
    if (aligned > address)
        munmap(raw, aligned - address);
    const std::uintptr_t end = address + wanted;
    if (end > aligned + length)
        munmap(reinterpret_cast<void *>(aligned + length), end - (aligned + length));
    void *start = reinterpret_cast<void *>(aligned);
    madvise(start, length, MADV_HUGEPAGE);
    // Older kernels refuse to fault in ahead: then pages fault as they are written.
    madvise(start, needed, MADV_POPULATE_WRITE);
    if (length > needed)
        prefaultLater({static_cast<char *>(start) + needed, length - needed});
    return {start, length};
}

// The spare when it is large enough for this picture and the largest
// expected; else a fresh one of that size.
Mapping mapping(std::size_t length)
{
    const std::size_t wanted = std::max(length, roundUp(s_largestExpected.load(), pageSize()));
    Mapping spare = takeSpare();
    if (spare.length >= wanted)
        return spare;
    unmap(spare);
    return mapFresh(wanted, length);
}


} // namespace

namespace PictureMemory {

void expectPicturesUpTo(QSize largest)
{
    const qint64 pixels = largest.isEmpty() ? 0 : qint64(largest.width()) * largest.height();
    s_largestExpected = std::size_t(std::min(pixels, PhotographFromPixels)) * 4;
}

QImage pixelBuffer(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype stride = (qsizetype(width) * depth + 31) / 32 * 4;
    if (stride > std::numeric_limits<int>::max() / height)
        return {};
    const std::size_t bytes = std::size_t(stride) * std::size_t(height);
    if (bytes < OwnMappingFrom)
        return QImage(width, height, format); // the ordinary heap reuses small blocks
    const Mapping buffer = mapping(roundUp(bytes, pageSize()));
    if (!buffer.start)
        return {};
    return QImage(static_cast<uchar *>(buffer.start), width, height, stride, format, keepAsSpare,
                  new Mapping(buffer));
}

EncodedPages::EncodedPages(QByteArrayView block)
    : m_block(block)
{
    m_releaseSoon.setSingleShot(true);
    m_releaseSoon.setInterval(0);
    QObject::connect(&m_releaseSoon, &QTimer::timeout, [this] { release(); });
    release();
}

void EncodedPages::pictureDecoded()
{
    if (!m_releaseSoon.isActive())
        m_releaseSoon.start();
}

void EncodedPages::release()
{
    if (m_block.isEmpty())
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(m_block.data());
    const std::uintptr_t first = start / pageSize() * pageSize();
    madvise(reinterpret_cast<void *>(first), start + std::uintptr_t(m_block.size()) - first, MADV_DONTNEED);
}

} // namespace PictureMemory
