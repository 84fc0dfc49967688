// SPDX-License-Identifier: MIT
#pragma once

#include "ProgramDefaults.h"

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

// The program's own metrics (ProgramDefaults.h); only the frame's cut
// corners are the drawn look's own.
inline const SkinLookData &Defaults = ProgramDefaults;
inline const int FrameSide = Defaults.frameMargins.left();
inline const int CaptionHeight = Defaults.captionHeight;
inline const int FrameBottom = Defaults.frameMargins.bottom();
inline const int CaptionButtonSize = Defaults.captionButtonSize.height();
inline const int ButtonHeight = Defaults.buttonHeight;
inline const int ComboBoxHeight = Defaults.comboBoxHeight;
inline const int ComboArrowWidth = Defaults.comboArrowWidth;
inline const int ItemHeight = Defaults.itemHeight;
inline const QList<int> FrameCornerCut = {5, 3, 2, 1, 1};

QList<Sheet> sheets();

} // namespace LookParts
