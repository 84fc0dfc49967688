// SPDX-License-Identifier: MIT
#include "Description.h"

#include "LookPalette.h"

#include <QTextStream>

namespace Description {

namespace {

QString color(const QColor &c) { return c.name(QColor::HexRgb); }

QString margins(const QMargins &m)
{
    return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

QString rect(const QRect &r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void writeColors(QTextStream &out)
{
    using namespace LookPalette;
    out << "[colors]\n"
        << "face=" << color(Face) << "\n"
        << "windowText=" << color(Ink) << "\n"
        << "disabledText=" << color(Muted) << "\n"
        << "highlight=" << color(QColor(40, 132, 218)) << "\n"
        << "highlightText=" << color(White) << "\n"
        << "hintText=" << color(QColor(16, 44, 80)) << "\n"
        << "captionText=" << color(White) << "\n"
        << "captionTextInactive=" << color(QColor(236, 241, 247)) << "\n"
        << "captionShadow=" << color(Navy) << "\n"
        << "captionShadowInactive=" << color(GreyOutline) << "\n"
        << "menuText=" << color(Ink) << "\n"
        << "menuHighlightText=" << color(Navy) << "\n"
        << "menuShortcut=" << color(QColor(84, 104, 128)) << "\n\n";
}

void writeMetrics(QTextStream &out)
{
    using namespace LookParts;
    const int buttonsRight = CaptionButtonEdge + 3 * CaptionButtonSize + 2 * CaptionButtonSpacing;
    constexpr int CaptionTextGap = 6;
    QStringList cut;
    for (int step : FrameCornerCut)
        cut << QString::number(step);
    out << "[metrics]\n"
        << "frameMargins=" << margins(QMargins(FrameSide, CaptionHeight, FrameSide, FrameBottom))
        << "\n"
        << "captionHeight=" << CaptionHeight << "\n"
        << "# pixels cut from each top corner, row by row, to round the window\n"
        << "frameCornerCut=" << cut.join(u',') << "\n"
        << "captionButtonSize=" << CaptionButtonSize << "," << CaptionButtonSize << "\n"
        << "captionButtonTop=" << CaptionButtonTop << "\n"
        << "captionButtonEdge=" << CaptionButtonEdge << "\n"
        << "captionButtonSpacing=" << CaptionButtonSpacing << "\n"
        << "captionTextMargins="
        << margins(QMargins(CaptionButtonEdge + CaptionButtonSize + CaptionTextGap, 1,
                            buttonsRight + CaptionTextGap, 1))
        << "\n"
        << "buttonHeight=" << ButtonHeight << "\n"
        << "comboBoxHeight=" << ComboBoxHeight << "\n"
        << "comboArrowWidth=" << ComboArrowWidth << "\n"
        << "itemHeight=" << ItemHeight << "\n"
        << "textIndent=5\n"
        << "listFrameMargins=1,1,1,1\n"
        << "hintMargins=6,3,6,4\n"
        << "menuFrameMargins=3,3,3,3\n\n";
}

} // namespace

QByteArray write(const QList<LookParts::Sheet> &sheets)
{
    QByteArray bytes;
    QTextStream out(&bytes);
    out << "# AniMode: deep-blue glossy caption, sky-blue highlights, cool grey-blue face.\n"
        << "# Written by lookgen; every control names its picture, the 9-slice margins\n"
        << "# that stay unscaled, and one rectangle of the picture per state.\n\n"
        << "[look]\nname=AniMode\n\n"
        << "# family,cell height in pixels[,bold]\n[fonts]\ncaption=Arial,14,bold\n\n";
    writeColors(out);
    writeMetrics(out);
    for (const LookParts::Sheet &sheet : sheets) {
        for (const LookParts::Element &element : sheet.elements) {
            out << "[" << element.section << "]\n"
                << "picture=" << element.file << "\n"
                << "margins=" << margins(element.margins) << "\n";
            for (const auto &[state, area] : element.frames)
                out << state << "=" << rect(area) << "\n";
            out << "\n";
        }
    }
    out.flush();
    return bytes;
}

} // namespace Description
