// SPDX-License-Identifier: MIT
#include "toolkit/SkinPlainLook.h"

#include "toolkit/SkinLookData.h"

#include <QPainter>

namespace SkinPlainLook {

namespace {

constexpr int PlainSize = 8;
constexpr int PlainBorder = 2;

const QColor Border(0x6A, 0x84, 0xA4);
const QColor Caption(0x1C, 0x6C, 0xBC);
const QColor CaptionInactive(0x84, 0x9A, 0xB2);

// One flat frame per state: a 1-px border round a fill, side by side.
SkinPicture boxes(const QList<std::pair<QString, std::pair<QColor, QColor>>> &states,
                  QSize size = QSize(PlainSize, PlainSize))
{
    // The new image holds undefined pixels; the frames together cover all of it, so no clearing is
    // needed.
    QImage sheet(size.width() * int(states.size()), size.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    QHash<QString, QRect> frames;
    for (int i = 0; i < states.size(); ++i) {
        // Frame i starts at i times the width: with 8-pixel frames, the third starts at x = 16.
        const QRect area(QPoint(i * size.width(), 0), size);
        painter.fillRect(area, states[i].second.first);
        // The border colour already fills the frame, so painting the inside one pixel smaller
        // leaves it visible as the outline.
        painter.fillRect(area.adjusted(1, 1, -1, -1), states[i].second.second);
        frames.insert(states[i].first, area);
    }
    return SkinPicture(sheet, QMargins(PlainBorder, PlainBorder, PlainBorder, PlainBorder), frames);
}

SkinPicture plainFrame(const SkinLookData &d)
{
    // The height follows the caption margin so that the whole caption strip fits with 8 rows below
    // it. A top margin of 22 gives frames 16 x 30, stacked into a sheet 60 high.
    const QSize size(PlainSize * 2, d.frameMargins.top() + PlainSize);
    QImage sheet(size.width(), size.height() * 2, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    QHash<QString, QRect> frames;
    const QList<std::pair<QString, QColor>> states = {{"active", Caption},
                                                      {"inactive", CaptionInactive}};
    for (int i = 0; i < states.size(); ++i) {
        const QRect area(QPoint(0, i * size.height()), size);
        painter.fillRect(area, states[i].second);
        // What the face colour leaves uncovered is the frame itself. Margins of 3, 22, 3 and 3
        // leave a face area of 10 x 5 in a 16 x 30 picture.
        painter.fillRect(area.marginsRemoved(d.frameMargins), d.face);
        frames.insert(states[i].first, area);
    }
    return SkinPicture(sheet, QMargins(PlainSize / 2, d.frameMargins.top(), PlainSize / 2,
                                       PlainSize / 2),
                       frames);
}

} // namespace

// Builds the pictures from values already in d, so frameMargins, face, highlight, highlightText
// and disabledText must be set before the call. Existing pictures are replaced.
void fill(SkinLookData &d)
{
    const QColor white(Qt::white);
    // The factors are percentages of brightness: a face with value 200 becomes 212 when hot and
    // about 182 when pressed.
    const QColor hotFace = d.face.lighter(106);
    const QColor pressedFace = d.face.darker(110);
    d.frame = plainFrame(d);
    // The reference matters, as each picture is assigned in place; all caption buttons get the
    // same four frames.
    for (SkinPicture &button : d.captionButtons)
        button = boxes({{"normal", {white, Caption}},
                        {"hot", {white, Caption.lighter(125)}},
                        {"pressed", {white, Caption.darker(125)}},
                        {"inactive", {white, CaptionInactive}}});
    d.panel = boxes({{"normal", {Border, d.face}}});
    d.button = boxes({{"normal", {Border, d.face}},
                      {"hot", {Border, hotFace}},
                      {"pressed", {Border, pressedFace}},
                      {"focused", {d.highlight, d.face}},
                      {"disabled", {d.disabledText, d.face}}});
    // Hot and focused look the same here, and disabled swaps the white inside for the face colour.
    d.comboBox = boxes({{"normal", {Border, white}},
                        {"hot", {d.highlight, white}},
                        {"focused", {d.highlight, white}},
                        {"disabled", {d.disabledText, d.face}}});
    d.comboArrow = boxes({{"normal", {Border, d.face}},
                          {"hot", {Border, hotFace}},
                          {"pressed", {Border, pressedFace}},
                          {"disabled", {d.disabledText, d.face}}});
    d.listFrame = boxes({{"normal", {Border, white}}});
    // Border and inside share one colour, so a selected row shows no outline.
    d.listItem = boxes({{"selected", {d.highlight, d.highlight}}});
    d.hint = boxes({{"normal", {Border, QColor(0xF4, 0xF9, 0xFF)}}});
    d.menuFrame = boxes({{"normal", {Border, white}}});
    d.menuItem = boxes({{"highlighted", {d.highlight, d.highlight}}});
    d.menuHighlightText = d.highlightText;
    // One row high, so there is no room for an inside; using Border for both colours keeps it a
    // plain line.
    d.menuSeparator = boxes({{"normal", {Border, Border}}}, QSize(PlainSize, 1));
}

} // namespace SkinPlainLook
