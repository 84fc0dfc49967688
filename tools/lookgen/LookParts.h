// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QMargins>
#include <QPair>
#include <QRect>
#include <QString>

// The pictures of the look and the description entries that say which
// rectangle of which picture draws which control.
namespace LookParts {

struct Element
{
    QString section;                        // description section
    QString file;                           // picture it is cut from
    QMargins margins;                       // 9-slice borders kept unscaled
    QList<QPair<QString, QRect>> frames;    // state name -> rectangle
};

struct Sheet
{
    QString file;
    QImage image;
    QList<Element> elements;
};

// Geometry shared by the pictures and the description.
constexpr int FrameSide = 4;
constexpr int CaptionHeight = 24;
constexpr int FrameBottom = 4;
constexpr int CaptionButtonSize = 18;
constexpr int CaptionButtonTop = 3;
constexpr int CaptionButtonEdge = 7;   // window edge to the outer buttons
constexpr int CaptionButtonSpacing = 2;
constexpr int ButtonHeight = 21;
constexpr int ComboBoxHeight = 21;
constexpr int ComboArrowWidth = 17;
constexpr int ItemHeight = 20;
inline const QList<int> FrameCornerCut = {5, 3, 2, 1, 1};

QList<Sheet> sheets();

} // namespace LookParts
