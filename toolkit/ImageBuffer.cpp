#include "toolkit/ImageBuffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <limits>
#include <mutex>

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;
// Rounding a buffer up to whole huge pages is worth it only while the unused
// end stays small; otherwise only the whole huge pages inside it are offered.
constexpr std::size_t MostWastedPart = 4; // a quarter of the picture

struct Mapping
{
    void *start;
    std::size_t length;
};

// The last large buffer given back stays mapped for the next decode: a
// picture that replaces another of about its size then touches no fresh
// memory at all, as a decoder writing into one reused buffer would.
std::mutex s_spareLock;
Mapping s_spare{nullptr, 0};

void keepAsSpare(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    Mapping dropped{nullptr, 0};
    {
        const std::lock_guard lock(s_spareLock);
        dropped = s_spare;
        s_spare = *mapping;
    }
    if (dropped.start)
        munmap(dropped.start, dropped.length);
    delete mapping;
}

// The spare when it is large enough, else nothing (and the spare is dropped:
// memory the next picture cannot use is not worth keeping).
Mapping takeSpare(std::size_t length)
{
    Mapping spare{nullptr, 0};
    {
        const std::lock_guard lock(s_spareLock);
        std::swap(spare, s_spare);
    }
    if (spare.start && spare.length < length) {
        munmap(spare.start, spare.length);
        return {nullptr, 0};
    }
    return spare;
}

std::size_t roundUp(std::size_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

// Maps `bytes` starting on a huge-page boundary; the slack before and after
// is given back at once.
void *mapAligned(std::size_t bytes)
{
    const std::size_t wanted = bytes + HugePage;
    void *raw = mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto address = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = roundUp(address, HugePage);
    if (aligned > address)
        munmap(raw, aligned - address);
    const std::uintptr_t end = address + wanted;
    if (end > aligned + bytes)
        munmap(reinterpret_cast<void *>(aligned + bytes), end - (aligned + bytes));
    return reinterpret_cast<void *>(aligned);
}

} // namespace

namespace ImageBuffer {

QImage create(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype stride = (qsizetype(width) * depth + 31) / 32 * 4;
    if (stride > std::numeric_limits<int>::max() / height)
        return {};
    const std::size_t bytes = std::size_t(stride) * std::size_t(height);
    if (bytes < HugePage)
        return QImage(width, height, format); // the ordinary heap reuses small blocks

    const std::size_t rounded = roundUp(bytes, HugePage);
    const bool roundWhole = rounded - bytes <= bytes / MostWastedPart;
    const std::size_t length = roundWhole ? rounded : roundUp(bytes, std::size_t(4096));
    Mapping mapping = takeSpare(length);
    if (!mapping.start) {
        mapping = {mapAligned(length), length};
        if (!mapping.start)
            return {};
        madvise(mapping.start, roundWhole ? length : bytes / HugePage * HugePage, MADV_HUGEPAGE);
    }
    return QImage(static_cast<uchar *>(mapping.start), width, height, stride, format, keepAsSpare,
                  new Mapping(mapping));
}

} // namespace ImageBuffer
