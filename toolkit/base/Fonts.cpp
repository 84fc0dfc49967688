// SPDX-License-Identifier: MIT
#include "toolkit/base/Fonts.h"
#include "toolkit/base/DesignFonts.h"


#include <QFontMetrics>
#include <QHash>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>

void installFontSubstitutions()
{
    QFont::insertSubstitution(DesignFonts::DialogFamily, DesignFonts::DialogSubstitute);
}

namespace {

// Common sans-serif faces have lines about 1.15 times their pixel size.
constexpr double TypicalLineToPixels = 1.15;

// The line height of each pixel size, measured once. Only the first size
// goes through the font database: finding and setting up a font engine there
// costs fontconfig's matching each time (about a millisecond here), while a
// raw font resized from that engine shares its face and its settings and
// reports the same metrics.
class LineHeights
{
public:
    explicit LineHeights(const QFont &font) : m_font(font) {}

    int at(int pixelSize)
    {
        const auto known = m_heights.find(pixelSize);
        if (known != m_heights.end())
            return known->second;
        const int height = measure(pixelSize);
        m_heights.emplace(pixelSize, height);
        return height;
    }

private:
    int measure(int pixelSize)
    {
        if (m_base.isValid()) {
            QRawFont resized = m_base;
            resized.setPixelSize(pixelSize);
            // As QFontMetrics::height() adds them: each part rounded.
            if (resized.isValid())
                return qRound(resized.ascent()) + qRound(resized.descent());
        }
        m_font.setPixelSize(pixelSize);
        if (!m_base.isValid())
            m_base = QRawFont::fromFont(m_font);
        return QFontMetrics(m_font).height();
    }

    QFont m_font;
    QRawFont m_base;
    std::map<int, int> m_heights;
};

int search(const QFont &font, int lineHeight, int smallest, int largest, LineHeightFit fit)
{
    LineHeights heights(font);
    const auto estimate = static_cast<int>(std::lround(lineHeight / TypicalLineToPixels));
    int size = std::clamp(estimate, smallest, largest);

    // `size` becomes the largest size whose line is no taller than asked.
    if (heights.at(size) <= lineHeight) {
        while (size < largest && heights.at(size + 1) <= lineHeight)
            ++size;
    } else {
        while (size > smallest && heights.at(size) > lineHeight)
            --size;
        if (heights.at(size) > lineHeight)
            return smallest; // every size is taller: the smallest is closest
    }
    // The smallest size with that same line height.
    const int shorter = heights.at(size);
    int first = size;
    while (first > smallest && heights.at(first - 1) == shorter)
        --first;

    if (shorter == lineHeight)
        return first;
    if (fit == LineHeightFit::ExactElseShorter)
        return size;
    if (size == largest)
        return first;
    const int taller = heights.at(size + 1);
    return taller - lineHeight < lineHeight - shorter ? size + 1 : first;
}

} // namespace

int pixelSizeForLineHeight(const QFont &font, int lineHeight, int smallest, int largest,
                           LineHeightFit fit)
{
    static QHash<QString, int> answers;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(font.key())
                            .arg(lineHeight)
                            .arg(smallest)
                            .arg(largest)
                            .arg(int(fit));
    const auto known = answers.constFind(key);
    if (known != answers.cend())
        return *known;
    const int size = search(font, lineHeight, smallest, largest, fit);
    answers.insert(key, size);
    return size;
}
