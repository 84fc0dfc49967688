// SPDX-License-Identifier: MIT
#include "Glyphs.h"

#include "Raster.h"

namespace Glyphs {

// Each glyph list is built on the first call and lives until the program ends, so callers may keep
// a pointer or reference to it.
const QStringList &close()
{
    static const QStringList glyph = {
        "##....##",
        "###..###",
        ".######.",
        "..####..",
        "..####..",
        ".######.",
        "###..###",
        "##....##",
    };
    return glyph;
}

const QStringList &minimize()
{
    // The blank rows matter: they keep the glyph 8 by 8, so centring leaves the bar low instead of
    // in the middle.
    static const QStringList glyph = {
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "########",
        "########",
    };
    return glyph;
}

const QStringList &rollUp()
{
    static const QStringList glyph = {
        "########",
        "########",
        "........",
        "...##...",
        "..####..",
        ".######.",
        "###..###",
        "........",
    };
    return glyph;
}

const QStringList &maximize()
{
    static const QStringList glyph = {
        "########",
        "########",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "########",
    };
    return glyph;
}

const QStringList &systemMenu()
{
    // One row taller than the other caption glyphs. The 'o' block of 6 by 3 pixels takes the
    // accent colour.
    static const QStringList glyph = {
        ".######.",
        "#oooooo#",
        "#oooooo#",
        "#oooooo#",
        "########",
        "#.#..#.#",
        "########",
        "#.#..#.#",
        ".######.",
    };
    return glyph;
}

const QStringList &downArrow()
{
    // An odd width lets the arrow end in a single centred pixel.
    static const QStringList glyph = {
        "#######",
        ".#####.",
        "..###..",
        "...#...",
    };
    return glyph;
}

QSize size(const QStringList &glyph)
{
    // The width comes from the first row, so a glyph needs at least one row, and all its rows
    // should be equally long for centring to be right.
    return QSize(int(glyph.first().size()), int(glyph.size()));
}

void draw(QImage &image, QPoint origin, const QStringList &glyph, const QColor &color,
          const QColor &accent)
{
    // Origin is the glyph's top left corner, and each row is walked to its own length.
    for (int y = 0; y < glyph.size(); ++y) {
        for (int x = 0; x < glyph[y].size(); ++x) {
            const QChar c = glyph[y][x];
            if (c == u'#')
                Raster::blend(image, origin.x() + x, origin.y() + y, color);
            else if (c == u'o')
                Raster::blend(image, origin.x() + x, origin.y() + y, accent);
        }
    }
}

} // namespace Glyphs
