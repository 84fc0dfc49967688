// SPDX-License-Identifier: MIT
#include "toolkit/look/SkinBundle.h"

#include <QtEndian>

#include <optional>
#include <vector>

namespace SkinBundle {

namespace {

// The first header has the magic, then four 32-bit fields at 4, 8, 12 and 16, hence 20 bytes;
// version 3 has four more.
constexpr int MagicSize = 4;
constexpr int HeaderSizeV2 = 20;
constexpr int HeaderSizeV3 = 24;
constexpr int MinVersion = 1;
constexpr int MaxVersion = 3;
constexpr int NodeSizeV1 = 14;
constexpr int NodeSizeV2 = 22;   // adds the last-modified stamp
constexpr quint16 DirectoryFlag = 0x02;
constexpr int MaxNodes = 1 << 16;

// Reads big-endian numbers with a bounds check. Offsets are 64-bit, so the sum of two 32-bit
// values from the bundle cannot wrap round and pass the check. The bytes are not owned and must
// outlive the reader.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    std::optional<quint32> u32(qint64 at) const
    {
        if (at < 0 || at + 4 > m_bytes.size())
            return std::nullopt;
        return qFromBigEndian<quint32>(m_bytes.data() + at);
    }
    std::optional<quint16> u16(qint64 at) const
    {
        if (at < 0 || at + 2 > m_bytes.size())
            return std::nullopt;
        return qFromBigEndian<quint16>(m_bytes.data() + at);
    }
    bool holds(qint64 at, qint64 length) const
    {
        return at >= 0 && length >= 0 && at + length <= m_bytes.size();
    }

private:
    QByteArrayView m_bytes;
};

// A name entry: 2-byte length (in UTF-16 units), 4-byte hash, the name.
bool nameFits(const Reader &r, qint64 at)
{
    // A length of 5 needs 6 + 10 = 16 bytes from `at`.
    const auto length = r.u16(at);
    return length && r.holds(at + 6, qint64(*length) * 2);
}

// A data entry: 4-byte length, then the (maybe compressed) bytes.
bool dataFits(const Reader &r, qint64 at)
{
    const auto length = r.u32(at);
    return length && r.holds(at + 4, *length);
}

} // namespace

bool isWellFormed(QByteArrayView bundle)
{
    const Reader r(bundle);
    // The size is checked first: first() needs the four bytes to exist, and the header fields read
    // below then lie inside the bundle, so tree, data and names can be dereferenced.
    if (bundle.size() < HeaderSizeV2 || bundle.first(MagicSize) != QByteArrayView("qres"))
        return false;
    const auto version = r.u32(4);
    const auto tree = r.u32(8);
    const auto data = r.u32(12);
    const auto names = r.u32(16);
    if (!version || *version < MinVersion || *version > MaxVersion)
        return false;
    if (*version >= 3 && bundle.size() < HeaderSizeV3)
        return false;
    const qint64 nodeSize = *version >= 2 ? NodeSizeV2 : NodeSizeV1;

    // Walk the tree from the root, checking every node, name and data entry.
    std::vector<quint32> pending{0};
    std::vector<bool> seen;
    while (!pending.empty()) {
        const quint32 node = pending.back();
        pending.pop_back();
        if (node >= MaxNodes)
            return false;
        if (seen.size() <= node)
            seen.resize(node + 1, false);
        // Also refuses a node listed by two directories, so each node is expanded at most once.
        if (seen[node])
            return false;   // a loop
        seen[node] = true;
        // In version 3 with the tree at 24, node 3 starts at 24 + 3 * 22 = 90.
        const qint64 at = qint64(*tree) + node * nodeSize;
        // Even the smaller node has 14 bytes, so once it fits, the reads up to at + 13 below
        // cannot come back empty.
        if (!r.holds(at, nodeSize))
            return false;
        const quint32 nameOffset = *r.u32(at);
        const quint16 flags = *r.u16(at + 4);
        if (node != 0 && !nameFits(r, qint64(*names) + nameOffset))
            return false;
        if (flags & DirectoryFlag) {
            const quint32 count = *r.u32(at + 6);
            const quint32 first = *r.u32(at + 10);
            // Added in 64 bits, since a first child of 0xFFFFFFFF plus a count of 1 would wrap to
            // 0 in 32.
            if (count > MaxNodes || quint64(first) + count > MaxNodes)
                return false;
            for (quint32 child = 0; child < count; ++child)
                pending.push_back(first + child);
        } else if (!dataFits(r, qint64(*data) + *r.u32(at + 10))) {
            // A file keeps its data offset in the same four bytes where a directory keeps its
            // first child.
            return false;
        }
    }
    // Only the layout has been checked; compressed data is not unpacked.
    return true;
}

} // namespace SkinBundle
