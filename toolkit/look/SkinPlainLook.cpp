// SPDX-License-Identifier: MIT
#include "toolkit/look/SkinPlainLook.h"

#include "toolkit/look/SkinKeys.h"
#include "toolkit/look/SkinLookData.h"

#include <QPainter>

namespace SkinPlainLook {

namespace {

using namespace SkinKeys::State;

// An 8-pixel box with 2-pixel borders leaves a 4-pixel middle to stretch, and the 1-pixel line
// round it lies within the borders.
constexpr int PlainSize = 8;
constexpr int PlainBorder = 2;

const QColor Border(0x6A, 0x84, 0xA4);
const QColor Caption(0x1C, 0x6C, 0xBC);
const QColor CaptionInactive(0x84, 0x9A, 0xB2);

// One flat frame per state: a 1-px border round a fill, side by side.
SkinPicture boxes(const QList<std::pair<QString, std::pair<QColor, QColor>>> &states,
                  QSize size = QSize(PlainSize, PlainSize))
{
    // A new QImage's pixels are uninitialised, but the areas below cover the whole sheet: five
    // states of 8 by 8 make 40 by 8, the third starting at x = 16.
    QImage sheet(size.width() * int(states.size()), size.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    QHash<QString, QRect> frames;
    for (int i = 0; i < states.size(); ++i) {
        const QRect area(QPoint(i * size.width(), 0), size);
        painter.fillRect(area, states[i].second.first);
        painter.fillRect(area.adjusted(1, 1, -1, -1), states[i].second.second);
        frames.insert(states[i].first, area);
    }
    return SkinPicture(sheet, QMargins(PlainBorder, PlainBorder, PlainBorder, PlainBorder), frames);
}

// Stacks the two window states: with a top margin of 24 each frame is 16 by 32 and the inactive
// one starts at y = 32. The caption colour shows in the frame margins, the face colour inside
// them.
SkinPicture plainFrame(const SkinLookData &d)
{
    const QSize size(PlainSize * 2, d.frameMargins.top() + PlainSize);
    QImage sheet(size.width(), size.height() * 2, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    QHash<QString, QRect> frames;
    const QList<std::pair<QString, QColor>> states = {{Active, Caption},
                                                      {Inactive, CaptionInactive}};
    for (int i = 0; i < states.size(); ++i) {
        const QRect area(QPoint(0, i * size.height()), size);
        painter.fillRect(area, states[i].second);
        painter.fillRect(area.marginsRemoved(d.frameMargins), d.face);
        frames.insert(states[i].first, area);
    }
    // These slice margins keep the whole caption height fixed and leave 8 columns and 4 rows in
    // the middle to stretch.
    return SkinPicture(sheet, QMargins(PlainSize / 2, d.frameMargins.top(), PlainSize / 2,
                                       PlainSize / 2),
                       frames);
}

} // namespace

// Reads the colours and frame margins already in the data, so they must be set before this call;
// it writes the pictures and menuHighlightText.
void fill(SkinLookData &d)
{
    const QColor white(Qt::white);
    const QColor hotFace = d.face.lighter(106);
    const QColor pressedFace = d.face.darker(110);
    d.frame = plainFrame(d);
    // The normal fill equals the active frame's caption colour, so at rest only the white outline
    // stands out.
    for (SkinPicture &button : d.captionButtons)
        button = boxes({{Normal, {white, Caption}},
                        {Hot, {white, Caption.lighter(125)}},
                        {Pressed, {white, Caption.darker(125)}},
                        {Inactive, {white, CaptionInactive}}});
    d.panel = boxes({{Normal, {Border, d.face}}});
    d.button = boxes({{Normal, {Border, d.face}},
                      {Hot, {Border, hotFace}},
                      {Pressed, {Border, pressedFace}},
                      {Focused, {d.highlight, d.face}},
                      {Disabled, {d.disabledText, d.face}}});
    d.comboBox = boxes({{Normal, {Border, white}},
                        {Hot, {d.highlight, white}},
                        {Focused, {d.highlight, white}},
                        {Disabled, {d.disabledText, d.face}}});
    d.comboArrow = boxes({{Normal, {Border, d.face}},
                          {Hot, {Border, hotFace}},
                          {Pressed, {Border, pressedFace}},
                          {Disabled, {d.disabledText, d.face}}});
    d.listFrame = boxes({{Normal, {Border, white}}});
    // Only the selected state has a frame; SkinPicture::draw() paints nothing for other names, so
    // a plain row keeps its background.
    d.listItem = boxes({{Selected, {d.highlight, d.highlight}}});
    d.hint = boxes({{Normal, {Border, QColor(0xF4, 0xF9, 0xFF)}}});
    d.menuFrame = boxes({{Normal, {Border, white}}});
    d.menuItem = boxes({{Highlighted, {d.highlight, d.highlight}}});
    d.menuHighlightText = d.highlightText;
    // One pixel high, less than its borders: for a 1-pixel target the slicing gives head 0 and
    // tail 1 in both source and target, so the single row is drawn once.
    d.menuSeparator = boxes({{Normal, {Border, Border}}}, QSize(PlainSize, 1));
}

} // namespace SkinPlainLook
