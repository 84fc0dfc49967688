// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/look/SkinPicture.h"

#include <QColor>
#include <QFont>

#include <optional>
#include <QList>
#include <QMargins>
#include <QSize>

#include <array>

// Everything a SkinLook draws with, filled either by the built-in plain look
// or from an unpacked look's description and pictures. The initialisers are
// the one place for what a look leaves out: the loader only overwrites what
// the description gives (SkinKeys lists the keys).
struct SkinLookData
{
    // Colours.
    QColor face{0xE4, 0xEA, 0xF1};
    QColor windowText{0x14, 0x24, 0x3A};
    QColor disabledText{0x80, 0x92, 0xA6};
    QColor highlight{0x28, 0x84, 0xDA};
    QColor highlightText{Qt::white};
    QColor hintText{0x10, 0x2C, 0x50};
    QColor captionText{Qt::white};
    QColor captionTextInactive{0xEC, 0xF1, 0xF7};
    QColor captionShadow{0x0A, 0x35, 0x66};
    QColor captionShadowInactive{0x4E, 0x66, 0x82};
    QColor menuText{0x14, 0x24, 0x3A};
    QColor menuHighlightText{0x0A, 0x35, 0x66};
    QColor menuShortcut{0x54, 0x68, 0x80};

    // Fonts the look gives (none: the controls keep their own).
    std::optional<QFont> captionFont;

    // Metrics.
    QMargins frameMargins{4, 24, 4, 4};
    int captionHeight = 24;
    QList<int> frameCornerCut;
    QSize captionButtonSize{18, 18};
    int captionButtonTop = 3;
    int captionButtonEdge = 7;          // window edge to the outer buttons
    int captionButtonSpacing = 2;
    QMargins captionTextMargins{28, 1, 68, 1};
    int buttonHeight = 21;
    int comboBoxHeight = 21;
    int comboArrowWidth = 17;
    int itemHeight = 20;
    int textIndent = 5;
    QMargins listFrameMargins{1, 1, 1, 1};
    QMargins hintMargins{6, 3, 6, 4};
    QMargins menuFrameMargins{1, 1, 1, 1}; // the menu's panel width is the left one

    // Pictures; CaptionButton order: system menu, roll-up, minimise, close, maximise.
    SkinPicture frame;
    std::array<SkinPicture, 5> captionButtons;
    SkinPicture panel;
    SkinPicture button;
    SkinPicture comboBox;
    SkinPicture comboArrow;
    SkinPicture listFrame;
    SkinPicture listItem;
    SkinPicture hint;
    SkinPicture menuFrame;
    SkinPicture menuItem;
    SkinPicture menuSeparator;
};
