// SPDX-License-Identifier: MIT
#include "toolkit/PictureMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <mutex>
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

void unmap(Mapping mapping)
{
    if (mapping.start)
        munmap(mapping.start, mapping.length);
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
    Mapping dropped;
    {
        const std::lock_guard lock(s_spareLock);
        dropped = std::exchange(s_spare, *mapping);
    }
    unmap(dropped);
    delete mapping;
}

// Maps `length` bytes starting on a huge-page boundary (the slack before and
// after is given back at once), offers them for huge pages and faults them
// all in with one call instead of one fault per 4 KB page.
Mapping mapFresh(std::size_t length)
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
    madvise(start, length, MADV_POPULATE_WRITE); // older kernels refuse: then it faults as usual
    return {start, length};
}

// The spare when it is large enough; else a fresh one.
Mapping mapping(std::size_t length)
{
    Mapping spare = takeSpare();
    if (spare.length >= length)
        return spare;
    unmap(spare);
    return mapFresh(length);
}


std::uintptr_t pageSize()
{
    return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

namespace PictureMemory {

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
