// SPDX-License-Identifier: MIT
#include "toolkit/look/SkinPicture.h"

#include <QPainter>

#include <array>

namespace {

// Splits [start, start+length) into head, middle and tail, shrinking the
// fixed borders evenly when the target is too small to hold both.
std::array<int, 4> edges(int start, int length, int head, int tail)
{
    // The tail takes what the rounded head leaves, so the two fill the length exactly and the
    // middle is empty: borders of 2 and 2 in a length of 3 give head 1 and tail 2.
    if (head + tail > length) {
        const int total = head + tail;
        head = total > 0 ? head * length / total : 0;
        tail = length - head;
    }
    return {start, start + head, start + length - tail, start + length};
}

} // namespace

SkinPicture::SkinPicture(QImage sheet, QMargins margins, QHash<QString, QRect> frames)
    : m_sheet(sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied)), m_margins(margins),
      m_frames(std::move(frames))
{
}

void SkinPicture::draw(QPainter &painter, const QRect &target, const QString &frame) const
{
    const auto found = m_frames.constFind(frame);
    if (found == m_frames.cend() || target.isEmpty())
        return;
    const QRect source = *found;
    // The hint is remembered here and put back at the end, so the caller's later drawing keeps its
    // own scaling.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

    // Both are cut by the same margins: an 8-pixel frame with 2-pixel borders, drawn 20 wide,
    // gives 0, 2, 6, 8 against 0, 2, 18, 20, so only the middle stretches, from 4 to 16.
    const auto sx = edges(source.x(), source.width(), m_margins.left(), m_margins.right());
    const auto sy = edges(source.y(), source.height(), m_margins.top(), m_margins.bottom());
    const auto tx = edges(target.x(), target.width(), m_margins.left(), m_margins.right());
    const auto ty = edges(target.y(), target.height(), m_margins.top(), m_margins.bottom());
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // This QRect constructor includes the bottom right pixel, hence the -1; two equal
            // edges then give an empty rectangle, which is skipped below.
            const QRect to(QPoint(tx[column], ty[row]), QPoint(tx[column + 1] - 1, ty[row + 1] - 1));
            const QRect from(QPoint(sx[column], sy[row]),
                             QPoint(sx[column + 1] - 1, sy[row + 1] - 1));
            if (to.isEmpty() || from.isEmpty())
                continue;
            if (to.size() == from.size())
                painter.drawImage(to.topLeft(), m_sheet, from);
            else
                painter.drawImage(to, m_sheet, from);
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}
