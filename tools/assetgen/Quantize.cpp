// SPDX-License-Identifier: MIT
#include "Quantize.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Reduces an image to a limited palette by median cut and returns it as 8-bit indices. toIndexed
// counts each distinct colour, and if they fit the room left after the reserved entries they are
// used unchanged; otherwise medianCut splits boxes of counted colours and averages each. Every
// pixel then takes the entry closest by weighted distance. Boxes must never be empty, because both
// the spread and the mean depend on having a sample.
struct Sample
{
    QRgb colour;
    qint64 count;
};

using Box = std::vector<Sample>;

int channel(QRgb c, int which)
{
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// The channel with the widest spread in the box, and that spread.
std::pair<int, int> widestChannel(const Box &box)
{
    int best = 0;
    // Starting below zero lets a box of one colour still report a channel, with range 0; on a tie
    // the earlier channel stays.
    int bestRange = -1;
    for (int ch = 0; ch < 3; ++ch) {
        const auto [lo, hi] = std::minmax_element(box.begin(), box.end(), [ch](const Sample &a, const Sample &b) {
            return channel(a.colour, ch) < channel(b.colour, ch);
        });
        const int range = channel(hi->colour, ch) - channel(lo->colour, ch);
        if (range > bestRange) {
            best = ch;
            bestRange = range;
        }
    }
    return {best, bestRange};
}

QRgb meanColour(const Box &box)
{
    qint64 sum[3] = {0, 0, 0};
    qint64 total = 0;
    for (const Sample &s : box) {
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += channel(s.colour, ch) * s.count;
        total += s.count;
    }
    // Adding half the total rounds to nearest: one pixel each of 10 and 11 gives (21 + 1) / 2 =
    // 11.
    const auto avg = [total](qint64 v) { return int((v + total / 2) / total); };
    return qRgb(avg(sum[0]), avg(sum[1]), avg(sum[2]));
}

// Splits the box with the widest spread at its weighted median until the
// budget is used or every box is a single colour.
QList<QRgb> medianCut(const std::map<QRgb, qint64> &histogram, int budget)
{
    std::vector<Box> boxes(1);
    for (const auto &[colour, count] : histogram)
        boxes.front().push_back({colour, count});

    while (int(boxes.size()) < budget) {
        int pick = -1;
        int pickRange = 0;
        int pickChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            const auto [ch, range] = widestChannel(boxes[i]);
            if (boxes[i].size() > 1 && range > pickRange) {
                pick = i;
                pickRange = range;
                pickChannel = ch;
            }
        }
        // Distinct colours differ in at least one channel, so no pick means that every box holds a
        // single colour.
        if (pick < 0)
            break;
        Box &box = boxes[pick];
        std::stable_sort(box.begin(), box.end(), [pickChannel](const Sample &a, const Sample &b) {
            return channel(a.colour, pickChannel) < channel(b.colour, pickChannel);
        });
        qint64 total = 0;
        for (const Sample &s : box)
            total += s.count;
        qint64 running = 0;
        std::size_t cut = 1;
        for (; cut < box.size(); ++cut) {
            running += box[cut - 1].count;
            if (running * 2 >= total)
                break;
        }
        // Keeps the upper part from being empty when the weight sits in the last sample: counts 1,
        // 1, 6 run the loop to 3, which becomes 2.
        cut = std::clamp<std::size_t>(cut, 1, box.size() - 1);
        Box upper(box.begin() + std::ptrdiff_t(cut), box.end());
        // The box must be trimmed before the push_back, which may move the vector's storage and
        // leave this reference dangling.
        box.erase(box.begin() + std::ptrdiff_t(cut), box.end());
        boxes.push_back(std::move(upper));
    }

    QList<QRgb> palette;
    for (const Box &box : boxes)
        palette << meanColour(box);
    return palette;
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Green weighs most to the eye, blue least.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace

namespace Quantize {

QImage toIndexed(const QImage &image, int maxColours, const QList<QRgb> &reserved)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, qint64> histogram; // ordered, so the palette is the same every run
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        // The top byte is forced to opaque here and in the lookup below, so equal colours compare
        // equal.
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[line[x] | 0xff000000u];
    }

    QList<QRgb> palette = reserved;
    const int budget = maxColours - int(reserved.size());
    if (int(histogram.size()) <= budget) {
        for (const auto &entry : histogram)
            palette << entry.first;
    } else {
        palette << medianCut(histogram, budget);
    }

    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Remembers the answer per colour, so the palette is searched once for each distinct colour
    // and not for each pixel.
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xff000000u;
            auto it = nearest.constFind(c);
            if (it == nearest.constEnd()) {
                int best = 0;
                for (int i = 1; i < palette.size(); ++i) {
                    // The strict comparison keeps the lowest index on a tie, so a reserved entry
                    // wins over an identical colour added later.
                    if (distance(c, palette.at(i)) < distance(c, palette.at(best)))
                        best = i;
                }
                it = nearest.insert(c, uchar(best));
            }
            dst[x] = *it;
        }
    }
    return out;
}

} // namespace Quantize
