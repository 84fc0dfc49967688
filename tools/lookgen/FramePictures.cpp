// SPDX-License-Identifier: MIT
#include "LookParts.h"
#include "LookPictures.h"

#include "Glyphs.h"
#include "LookPalette.h"
#include "Raster.h"

using namespace LookPalette;
using Raster::gloss;
using Raster::mix;
using Raster::withAlpha;

namespace LookPictures {

namespace {

// The frame picture is a miniature window: its corners and borders are kept,
// the caption middle and the client area stretch.
constexpr int FramePictureWidth = 24;
// The twelve rows below the caption hold the side and bottom borders and a little client area.
const int FramePictureHeight = LookParts::CaptionHeight + 12;
// Kept unscaled on the left and right, which leaves 24 - 2 * 8 = 8 columns to stretch.
constexpr int FrameSliceSide = 8;

struct CaptionColors
{
    // Filled by position in both returns of captionColors, so a change of order must be made there
    // too.
    QColor outline, highlight, glossTop, glossBottom, bodyTop, bodyBottom, border, borderDeep;
};

CaptionColors captionColors(bool active)
{
    if (active)
        return {Navy, LightSky, CaptionGlossTop, CaptionGlossBottom, CaptionBodyTop,
                CaptionBodyBottom, MidBlue, DeepBlue};
    return {GreyOutline, QColor(214, 225, 236), CaptionGreyGlossTop, CaptionGreyGlossBottom,
            CaptionGreyBodyTop, CaptionGreyBodyBottom, QColor(140, 160, 184),
            QColor(104, 126, 152)};
}

// Colours one pixel from its row and its ring alone. The tests run from the outside in, and their
// order decides which colour wins where areas meet.
QColor frameShader(const CaptionColors &c, int y, int ring)
{
    // The last caption row is a line in the outline colour. It is tested together with ring 0, so
    // it crosses the side borders without a gap.
    const int CaptionSeparatorRow = LookParts::CaptionHeight - 1;
    if (ring == 0 || y == CaptionSeparatorRow)
        return c.outline;
    if (y < CaptionSeparatorRow) {
        if (ring == 1)
            return c.highlight;
        // Row 0 is outline, so the gloss starts one row down. If the caption were 26 high, the
        // separator would be row 25 and rows 1 to 24 would map to 0 to 23 of a 24-row gloss.
        return gloss(y - 1, CaptionSeparatorRow - 1, c.glossTop, c.glossBottom, c.bodyTop,
                     c.bodyBottom);
    }
    // Below the caption three rings form the border, from a lightened outer one to the deep inner
    // one. Any pixel further in is client face.
    switch (ring) {
    case 1: return mix(c.highlight, c.border, 0.45);
    case 2: return c.border;
    case 3: return c.borderDeep;
    default: return Face;
    }
}

} // namespace

LookParts::Sheet frame()
{
    // The two states are stacked, the active window above the inactive one, hence the double
    // height.
    QImage image(FramePictureWidth, FramePictureHeight * 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only the top corners are cut; the empty second list leaves the bottom ones square.
    const Raster::Shape shape(QSize(FramePictureWidth, FramePictureHeight),
                              LookParts::FrameCornerCut, {});
    // The top margin is the whole caption height, so the gloss and the separator line are never
    // stretched vertically.
    LookParts::Element element{"frame", "frame.bmp",
                               QMargins(FrameSliceSide, LookParts::CaptionHeight, FrameSliceSide,
                                        LookParts::FrameBottom),
                               {}};
    const QList<QPair<QString, bool>> states = {{"active", true}, {"inactive", false}};
    for (int i = 0; i < states.size(); ++i) {
        const CaptionColors colors = captionColors(states[i].second);
        const QPoint origin(0, i * FramePictureHeight);
        Raster::paint(image, origin, shape,
                      [&](int, int y, int ring) { return frameShader(colors, y, ring); });
        element.frames.append({states[i].first,
                               QRect(origin, QSize(FramePictureWidth, FramePictureHeight))});
    }
    return {"frame.bmp", image, {element}};
}

namespace {

enum class CaptionState { Normal, Hot, Pressed, Inactive };

struct ButtonColors
{
    QColor border, highlight, glossTop, glossBottom, bodyTop, bodyBottom, glyph, shadow;
};

// Most fills are translucent white or Navy, so the caption's own gloss can show through the
// button. The warning flag changes only the hot and pressed states, which turn orange; a resting
// or inactive warning button looks like its neighbours.
ButtonColors captionButtonColors(CaptionState state, bool warning)
{
    const QColor glyphShadow = withAlpha(Navy, 170);
    switch (state) {
    case CaptionState::Normal:
        return {withAlpha(Navy, 190), withAlpha(White, 120), withAlpha(White, 96),
                withAlpha(White, 56), withAlpha(White, 18), withAlpha(White, 40), White,
                glyphShadow};
    case CaptionState::Hot:
        if (warning)
            return {DarkOrange, withAlpha(White, 170), LightOrange, QColor(250, 176, 72), Orange,
                    QColor(248, 170, 60), White, withAlpha(DarkOrange, 200)};
        return {Navy, withAlpha(White, 190), withAlpha(White, 170), withAlpha(White, 110),
                withAlpha(White, 70), withAlpha(White, 110), White, glyphShadow};
    case CaptionState::Pressed:
        if (warning)
            return {QColor(150, 66, 0), withAlpha(QColor(120, 50, 0), 90), QColor(214, 110, 12),
                    QColor(224, 124, 24), QColor(232, 136, 32), QColor(242, 156, 50), White,
                    withAlpha(QColor(120, 50, 0), 160)};
        return {Navy, withAlpha(Navy, 110), withAlpha(Navy, 120), withAlpha(Navy, 100),
                withAlpha(Navy, 80), withAlpha(Navy, 60), White, withAlpha(Navy, 120)};
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path. With no default case, a compiler can warn when a new state has no colours.
    case CaptionState::Inactive:
        break;
    }
    return {withAlpha(GreyOutline, 170), withAlpha(White, 90), withAlpha(White, 70),
            withAlpha(White, 40), withAlpha(White, 14), withAlpha(White, 30),
            QColor(238, 243, 248), withAlpha(GreyOutline, 140)};
}

// Paints the body first, then the glyph's shadow, then the glyph, since each step lies over the
// one before.
void drawCaptionButton(QImage &image, QPoint origin, const QStringList &glyph, CaptionState state,
                       bool warning)
{
    const int Size = LookParts::CaptionButtonSize;
    const ButtonColors c = captionButtonColors(state, warning);
    const Raster::Shape shape(QSize(Size, Size), {2, 1}, {2, 1});
    Raster::paint(image, origin, shape, [&](int, int y, int ring) {
        if (ring == 0)
            return c.border;
        // Only the upper half of the ring is highlighted; its lower half falls through to the
        // gloss, unlike the two-part bevel of the boxed controls.
        if (ring == 1 && y < Size / 2)
            return c.highlight;
        return gloss(y, Size, c.glossTop, c.glossBottom, c.bodyTop, c.bodyBottom);
    });
    const QSize glyphSize = Glyphs::size(glyph);
    QPoint glyphAt = origin + QPoint((Size - glyphSize.width()) / 2, (Size - glyphSize.height()) / 2);
    // Moves the shadow as well, because both are placed from glyphAt.
    if (state == CaptionState::Pressed)
        glyphAt += QPoint(1, 1);
    // Matters only to glyphs with 'o' pixels, which among the caption buttons is the system menu's
    // alone. It is greyed on an inactive window so that no orange remains there.
    const QColor accent = state == CaptionState::Inactive ? QColor(196, 210, 226) : Orange;
    Glyphs::draw(image, glyphAt + QPoint(1, 1), glyph, c.shadow, c.shadow);
    Glyphs::draw(image, glyphAt, glyph, c.glyph, accent);
}

} // namespace

// Draws a grid with one row per button and one column per state. The hot close button is in row 3,
// column 1, so its origin is (Size, 3 * Size).
LookParts::Sheet captionButtons()
{
    const int Size = LookParts::CaptionButtonSize;
    const QList<QPair<QString, CaptionState>> states = {{"normal", CaptionState::Normal},
                                                        {"hot", CaptionState::Hot},
                                                        {"pressed", CaptionState::Pressed},
                                                        {"inactive", CaptionState::Inactive}};
    struct Kind
    {
        QString section;
        // A reference is enough because the Glyphs functions return static lists that outlive this
        // table.
        const QStringList &glyph;
        bool warning;
    };
    // The order sets only the rows in the picture, since each rectangle is recorded with its
    // section. Close is the one button with the warning colours.
    const QList<Kind> kinds = {{"captionButton.systemMenu", Glyphs::systemMenu(), false},
                               {"captionButton.rollUp", Glyphs::rollUp(), false},
                               {"captionButton.minimize", Glyphs::minimize(), false},
                               {"captionButton.close", Glyphs::close(), true},
                               {"captionButton.maximize", Glyphs::maximize(), false}};
    QImage image(Size * int(states.size()), Size * int(kinds.size()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The image stays empty for now; the file name is set first because each element copies it.
    LookParts::Sheet sheet{"captionbuttons.bmp", {}, {}};
    for (int row = 0; row < kinds.size(); ++row) {
        // No margins: the buttons have no unscaled border slices.
        LookParts::Element element{kinds[row].section, sheet.file, QMargins(), {}};
        for (int column = 0; column < states.size(); ++column) {
            const QPoint origin(column * Size, row * Size);
            drawCaptionButton(image, origin, kinds[row].glyph, states[column].second,
                              kinds[row].warning);
            element.frames.append({states[column].first, QRect(origin, QSize(Size, Size))});
        }
        sheet.elements.append(element);
    }
    // Assigned after all drawing, because QImage detaches on write: a copy taken earlier would not
    // receive later pixels.
    sheet.image = image;
    return sheet;
}

} // namespace LookPictures
