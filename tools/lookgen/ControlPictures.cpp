// SPDX-License-Identifier: MIT
#include "LookPictures.h"

#include "Glyphs.h"
#include "LookPalette.h"
#include "Raster.h"

using namespace LookPalette;
using Raster::gloss;

namespace LookPictures {

namespace {

// One state of a boxed control: an outline, an inner bevel ring (upper and
// lower half) and a glossy two-part body.
struct Box
{
    // Stored beside the frame's rectangle and written as a key in the description, so it must
    // match a state name in SkinKeys::Pictures.
    QString state;
    // Boxes are filled by position, so reordering these seven colours would silently recolour
    // every control below.
    QColor border, innerTop, innerBottom, glossTop, glossBottom, bodyTop, bodyBottom;
    // Not owned. It points at a list returned by Glyphs, whose static lists live until the program
    // ends; null means the box has no glyph.
    const QStringList *glyph = nullptr;
    QColor glyphColor = White;
    QColor glyphShadow = Qt::transparent;
    // Added to both x and y of the centred glyph; the pressed combo arrow uses 1 to look pushed
    // in.
    int glyphShift = 0;
};

// What all the boxes of one sheet share. A single size for every state is what lets a frame's
// position follow from its index alone.
struct BoxSheet
{
    QString file;
    QString section;
    QSize size;
    QMargins margins;
    QList<int> cut;   // corner staircase, the same at the top and bottom
};


// Lays the boxes out in one row, left to right in list order, and records a rectangle for each.
// With the 48-pixel button, frame 2 ("pressed") starts at x = 96 and the five states make a
// picture 240 pixels wide.
LookParts::Sheet drawBoxes(const BoxSheet &layout, const QList<Box> &boxes)
{
    QImage image(layout.size.width() * int(boxes.size()), layout.size.height(),
                 QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the corners that the shape cuts away would
    // otherwise contain garbage.
    image.fill(Qt::transparent);
    const Raster::Shape shape(layout.size, layout.cut, layout.cut);
    const int height = layout.size.height();
    LookParts::Element element{layout.section, layout.file, layout.margins, {}};
    for (int i = 0; i < boxes.size(); ++i) {
        const Box &b = boxes[i];
        const QPoint origin(i * layout.size.width(), 0);
        // The ring number picks the part: 0 is the outline, 1 the bevel, anything deeper the body.
        // The bevel changes colour at half height, so in a 12-pixel box rows 0 to 5 take the upper
        // colour.
        Raster::paint(image, origin, shape, [&](int, int y, int ring) {
            if (ring == 0)
                return b.border;
            if (ring == 1)
                return y < height / 2 ? b.innerTop : b.innerBottom;
            // The gloss is measured over the full box height, outline included, so its first and
            // last rows are hidden under the rings.
            return gloss(y, height, b.glossTop, b.glossBottom, b.bodyTop, b.bodyBottom);
        });
        if (b.glyph) {
            const QSize g = Glyphs::size(*b.glyph);
            // Integer division rounds the centring down: a 7-pixel glyph in a 16-pixel box starts
            // at column 4, with one more free column on the right.
            const QPoint at = origin
                + QPoint((layout.size.width() - g.width()) / 2 + b.glyphShift,
                         (height - g.height()) / 2 + b.glyphShift);
            // The shadow goes first and one row lower, so that the glyph covers the part where
            // they overlap. Passing one colour twice gives accent pixels the same shadow as the
            // others.
            Glyphs::draw(image, at + QPoint(0, 1), *b.glyph, b.glyphShadow, b.glyphShadow);
            Glyphs::draw(image, at, *b.glyph, b.glyphColor, b.glyphColor);
        }
        element.frames.append({b.state, QRect(origin, layout.size)});
    }
    return {layout.file, image, {element}};
}

// A box whose body is one colour (it is stretched, so a gradient would band).
Box plainBox(const QString &state, const QColor &border, const QColor &inner, const QColor &body)
{
    // The single inner colour fills both bevel halves and the body colour all four gloss stops;
    // the glyph fields keep their defaults.
    return {state, border, inner, inner, body, body, body, body};
}

} // namespace

LookParts::Sheet panel()
{
    // White above and grey below make the panel look raised. The 3-pixel margins hold both rings,
    // which leaves a 6 by 6 middle of plain Face to stretch.
    const Box box{"normal", SteelBorder, White, QColor(212, 221, 232), Face, Face, Face, Face};
    return drawBoxes({"panel.bmp", "panel", QSize(12, 12), QMargins(3, 3, 3, 3), {}}, {box});
}

LookParts::Sheet button()
{
    const QColor steelBlue(64, 108, 156);
    // "focused" repeats "normal" except for its Sky bevel ring. "pressed" darkens the upper bevel
    // and the gloss, so the button seems to sink.
    const QList<Box> boxes = {
        {"normal", steelBlue, White, QColor(206, 220, 236), White, QColor(236, 243, 250),
         QColor(216, 229, 243), QColor(230, 239, 249)},
        {"hot", QColor(36, 124, 204), White, QColor(188, 222, 250), QColor(248, 252, 255),
         QColor(222, 240, 255), QColor(188, 223, 252), QColor(210, 234, 255)},
        {"pressed", DeepBlue, QColor(150, 180, 212), QColor(200, 220, 240),
         QColor(176, 202, 230), QColor(188, 212, 236), QColor(198, 220, 242),
         QColor(214, 232, 250)},
        {"focused", steelBlue, Sky, Sky, White, QColor(236, 243, 250), QColor(216, 229, 243),
         QColor(230, 239, 249)},
        {"disabled", SteelLight, QColor(248, 250, 252), QColor(236, 240, 245),
         QColor(240, 243, 247), QColor(236, 240, 245), QColor(234, 238, 243),
         QColor(234, 238, 243)},
    };
    // The margins are larger than the two-step corner staircase, so the corners lie in the
    // unscaled slices and only the 40 middle columns stretch in width.
    return drawBoxes({"button.bmp", "button", QSize(48, LookParts::ButtonHeight),
                      QMargins(4, 5, 4, 5), {2, 1}},
                     boxes);
}

LookParts::Sheet comboBox()
{
    const QColor shade(222, 231, 241);
    // The bevel is darker above than below, the reverse of the panel, so the field looks sunken.
    // "hot" differs from "normal" only in its outline.
    const QList<Box> boxes = {
        {"normal", SteelBorder, shade, White, White, White, White, White},
        {"hot", Sky, shade, White, White, White, White, White},
        {"focused", MidBlue, QColor(196, 224, 248), QColor(226, 240, 252), White, White, White,
         White},
        plainBox("disabled", SteelLight, QColor(240, 243, 247), QColor(240, 243, 247)),
    };
    return drawBoxes({"combobox.bmp", "comboBox", QSize(40, LookParts::ComboBoxHeight),
                      QMargins(3, 3, 3, 3), {}},
                     boxes);
}

LookParts::Sheet comboArrow()
{
    const QColor shadow = Raster::withAlpha(Navy, 150);
    // All four states carry the same arrow. Only "pressed" shifts it, and "disabled" drops the
    // shadow by making it transparent.
    const QList<Box> boxes = {
        {"normal", QColor(22, 86, 156), QColor(170, 220, 255), QColor(54, 142, 222),
         QColor(118, 194, 250), QColor(80, 168, 240), QColor(36, 126, 212),
         QColor(58, 150, 230), &Glyphs::downArrow(), White, shadow, 0},
        {"hot", QColor(20, 96, 176), QColor(200, 234, 255), QColor(80, 166, 236),
         QColor(150, 212, 255), QColor(108, 190, 250), QColor(60, 152, 232),
         QColor(84, 174, 244), &Glyphs::downArrow(), White, shadow, 0},
        {"pressed", Navy, QColor(20, 84, 150), QColor(40, 120, 200), QColor(28, 104, 184),
         QColor(34, 114, 196), QColor(40, 124, 206), QColor(56, 142, 222), &Glyphs::downArrow(),
         White, shadow, 1},
        {"disabled", QColor(150, 168, 190), QColor(226, 233, 241), QColor(196, 208, 222),
         QColor(214, 223, 234), QColor(204, 215, 228), QColor(190, 203, 218),
         QColor(198, 210, 224), &Glyphs::downArrow(), QColor(244, 247, 250),
         Qt::transparent, 0},
    };
    // Two pixels shorter than the combo box, the amount that box's outline takes up at the top and
    // bottom.
    return drawBoxes({"comboarrow.bmp", "comboArrow",
                      QSize(LookParts::ComboArrowWidth, LookParts::ComboBoxHeight - 2),
                      QMargins(3, 4, 3, 4), {1}},
                     boxes);
}

LookParts::Sheet listFrame()
{
    // A margin of 1 is enough here: everything inside the outline is the same white, so stretching
    // it changes nothing.
    return drawBoxes({"listframe.bmp", "listFrame", QSize(8, 8), QMargins(1, 1, 1, 1), {}},
                     {plainBox("normal", QColor(74, 112, 156), White, White)});
}

LookParts::Sheet listItem()
{
    // Only the selected state is drawn; this sheet holds no picture for an ordinary item.
    const Box box{"selected", QColor(16, 96, 174), QColor(146, 206, 250), QColor(60, 148, 226),
                  QColor(96, 178, 244), QColor(64, 156, 234), QColor(34, 124, 212),
                  QColor(46, 140, 224)};
    return drawBoxes({"listitem.bmp", "listItem", QSize(16, LookParts::ItemHeight),
                      QMargins(3, 3, 3, 3), {1}},
                     {box});
}

LookParts::Sheet hint()
{
    return drawBoxes({"hint.bmp", "hint", QSize(12, 12), QMargins(3, 3, 3, 3), {1}},
                     {plainBox("normal", QColor(70, 116, 166), White, Ice)});
}

LookParts::Sheet menuFrame()
{
    // The body is one colour, but plainBox does not fit because the two bevel halves differ.
    const Box box{"normal", QColor(56, 98, 148), White, QColor(226, 234, 243), QColor(250, 252, 255),
                  QColor(250, 252, 255), QColor(250, 252, 255), QColor(250, 252, 255)};
    return drawBoxes({"menuframe.bmp", "menuFrame", QSize(12, 12), QMargins(3, 3, 3, 3), {}},
                     {box});
}

LookParts::Sheet menuItem()
{
    const Box box{"highlighted", QColor(96, 160, 222), QColor(246, 251, 255),
                  QColor(206, 232, 255), QColor(234, 246, 255), QColor(214, 237, 255),
                  QColor(194, 227, 254), QColor(208, 234, 255)};
    return drawBoxes({"menuitem.bmp", "menuItem", QSize(16, LookParts::ItemHeight),
                      QMargins(3, 3, 3, 3), {1}},
                     {box});
}

LookParts::Sheet menuSeparator()
{
    // Drawn without a shape. The two rows set every pixel, so this image needs no clearing first;
    // the darker line over a white one reads as a groove.
    QImage image(8, 2, QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x) {
        image.setPixelColor(x, 0, QColor(184, 200, 218));
        image.setPixelColor(x, 1, White);
    }
    // No margins, so no part is kept unscaled. All columns are alike, which makes widening the
    // picture harmless.
    LookParts::Element element{"menuSeparator", "menuseparator.bmp", QMargins(),
                               {{"normal", image.rect()}}};
    return {"menuseparator.bmp", image, {element}};
}

} // namespace LookPictures
