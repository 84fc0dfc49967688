// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/look/SkinLookData.h"

#include <QLatin1StringView>

#include <array>

// The vocabulary of a look's description (skin.ini): its sections, its keys
// and the fields of SkinLookData each key fills. The loader reads through
// these tables and lookgen writes through them, so a value added here is
// read and written without touching either.
namespace SkinKeys {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView DescriptionFile = "skin.ini"_L1;

inline constexpr QLatin1StringView FontsSection = "fonts"_L1;
inline constexpr QLatin1StringView ColorsSection = "colors"_L1;
inline constexpr QLatin1StringView MetricsSection = "metrics"_L1;

// [fonts]: "family,cell height in pixels[,bold]".
inline constexpr QLatin1StringView CaptionFont = "caption"_L1;
inline constexpr QLatin1StringView BoldFont = "bold"_L1;

template<typename T>
struct Key
{
    QLatin1StringView name;
    T SkinLookData::*field;
};

inline constexpr Key<QColor> Colors[] = {
    {"face"_L1, &SkinLookData::face},
    {"windowText"_L1, &SkinLookData::windowText},
    {"disabledText"_L1, &SkinLookData::disabledText},
    {"highlight"_L1, &SkinLookData::highlight},
    {"highlightText"_L1, &SkinLookData::highlightText},
    {"hintText"_L1, &SkinLookData::hintText},
    {"captionText"_L1, &SkinLookData::captionText},
    {"captionTextInactive"_L1, &SkinLookData::captionTextInactive},
    {"captionShadow"_L1, &SkinLookData::captionShadow},
    {"captionShadowInactive"_L1, &SkinLookData::captionShadowInactive},
    {"menuText"_L1, &SkinLookData::menuText},
    {"menuHighlightText"_L1, &SkinLookData::menuHighlightText},
    {"menuShortcut"_L1, &SkinLookData::menuShortcut},
};

// [metrics], by the kind of value. Integers must be positive.
inline constexpr Key<int> Integers[] = {
    {"captionHeight"_L1, &SkinLookData::captionHeight},
    {"captionButtonTop"_L1, &SkinLookData::captionButtonTop},
    {"captionButtonEdge"_L1, &SkinLookData::captionButtonEdge},
    {"captionButtonSpacing"_L1, &SkinLookData::captionButtonSpacing},
    {"buttonHeight"_L1, &SkinLookData::buttonHeight},
    {"comboBoxHeight"_L1, &SkinLookData::comboBoxHeight},
    {"comboArrowWidth"_L1, &SkinLookData::comboArrowWidth},
    {"itemHeight"_L1, &SkinLookData::itemHeight},
    {"textIndent"_L1, &SkinLookData::textIndent},
};

inline constexpr Key<QMargins> Margins[] = {
    {"frameMargins"_L1, &SkinLookData::frameMargins},
    {"captionTextMargins"_L1, &SkinLookData::captionTextMargins},
    {"listFrameMargins"_L1, &SkinLookData::listFrameMargins},
    {"hintMargins"_L1, &SkinLookData::hintMargins},
    {"menuFrameMargins"_L1, &SkinLookData::menuFrameMargins},
};

inline constexpr Key<QSize> Sizes[] = {
    {"captionButtonSize"_L1, &SkinLookData::captionButtonSize},
};

// Pixels cut from each top corner, row by row, to round the window.
inline constexpr Key<QList<int>> Lists[] = {
    {"frameCornerCut"_L1, &SkinLookData::frameCornerCut},
};

// Every picture section names its sheet, the 9-slice margins kept unscaled,
// and one rectangle of the sheet per state.
inline constexpr QLatin1StringView PictureKey = "picture"_L1;
inline constexpr QLatin1StringView MarginsKey = "margins"_L1;

namespace State {
inline constexpr QLatin1StringView Normal = "normal"_L1;
inline constexpr QLatin1StringView Hot = "hot"_L1;
inline constexpr QLatin1StringView Pressed = "pressed"_L1;
inline constexpr QLatin1StringView Focused = "focused"_L1;
inline constexpr QLatin1StringView Disabled = "disabled"_L1;
inline constexpr QLatin1StringView Inactive = "inactive"_L1;
inline constexpr QLatin1StringView Active = "active"_L1;
inline constexpr QLatin1StringView Selected = "selected"_L1;
inline constexpr QLatin1StringView Highlighted = "highlighted"_L1;
} // namespace State

constexpr int MaxStates = 5;

struct PictureSection
{
    QLatin1StringView name;
    SkinPicture &(*of)(SkinLookData &);
    // The states a look must give; unused slots stay empty.
    std::array<QLatin1StringView, MaxStates> states;
};

template<size_t Index>
SkinPicture &captionButton(SkinLookData &d)
{
    return d.captionButtons[Index];
}

// Caption buttons in SkinLook::CaptionButton order.
inline constexpr PictureSection Pictures[] = {
    {"frame"_L1, [](SkinLookData &d) -> SkinPicture & { return d.frame; },
     {State::Active, State::Inactive}},
    {"captionButton.systemMenu"_L1, captionButton<0>,
     {State::Normal, State::Hot, State::Pressed, State::Inactive}},
    {"captionButton.rollUp"_L1, captionButton<1>,
     {State::Normal, State::Hot, State::Pressed, State::Inactive}},
    {"captionButton.minimize"_L1, captionButton<2>,
     {State::Normal, State::Hot, State::Pressed, State::Inactive}},
    {"captionButton.close"_L1, captionButton<3>,
     {State::Normal, State::Hot, State::Pressed, State::Inactive}},
    {"captionButton.maximize"_L1, captionButton<4>,
     {State::Normal, State::Hot, State::Pressed, State::Inactive}},
    {"panel"_L1, [](SkinLookData &d) -> SkinPicture & { return d.panel; }, {State::Normal}},
    {"button"_L1, [](SkinLookData &d) -> SkinPicture & { return d.button; },
     {State::Normal, State::Hot, State::Pressed, State::Focused, State::Disabled}},
    {"comboBox"_L1, [](SkinLookData &d) -> SkinPicture & { return d.comboBox; },
     {State::Normal, State::Hot, State::Focused, State::Disabled}},
    {"comboArrow"_L1, [](SkinLookData &d) -> SkinPicture & { return d.comboArrow; },
     {State::Normal, State::Hot, State::Pressed, State::Disabled}},
    {"listFrame"_L1, [](SkinLookData &d) -> SkinPicture & { return d.listFrame; },
     {State::Normal}},
    {"listItem"_L1, [](SkinLookData &d) -> SkinPicture & { return d.listItem; },
     {State::Selected}},
    {"hint"_L1, [](SkinLookData &d) -> SkinPicture & { return d.hint; }, {State::Normal}},
    {"menuFrame"_L1, [](SkinLookData &d) -> SkinPicture & { return d.menuFrame; },
     {State::Normal}},
    {"menuItem"_L1, [](SkinLookData &d) -> SkinPicture & { return d.menuItem; },
     {State::Highlighted}},
    {"menuSeparator"_L1, [](SkinLookData &d) -> SkinPicture & { return d.menuSeparator; },
     {State::Normal}},
};

} // namespace SkinKeys
