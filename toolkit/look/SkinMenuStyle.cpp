// SPDX-License-Identifier: MIT
#include "toolkit/look/SkinMenuStyle.h"

#include "toolkit/look/TbsSkinData.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

// "Mi&nimize" reads "Minimize"; "&&" stays a single "&".
QString withoutMnemonic(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the marker and appends the character after it unexamined, which is how "&&" yields
        // one "&". A lone "&" at the very end has nothing to mark and is kept.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain.append(text.at(i));
    }
    return plain;
}

} // namespace

SkinMenuStyle::SkinMenuStyle(QObject *parent)
{
    // QProxyStyle's constructors take a base style or a style name but no parent, so it is set
    // here.
    setParent(parent);
}

void SkinMenuStyle::setSkinData(TbsSkinData *skinData)
{
    m_skinData = skinData;
}

// Asked for on each call instead of being stored, so drawing uses whichever look lookOf() returns
// at that moment.
const SkinLook &SkinMenuStyle::look() const
{
    return TbsSkinData::lookOf(m_skinData);
}

void SkinMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelMenu:
        look().drawMenuFrame(*painter, option->rect);
        return;
    case PE_FrameMenu:
        return; // the panel already drew the frame
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void SkinMenuStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuEmptyArea)
        return; // covered by the panel
    // The cast gives null when the option is of another type, so such calls go to the base style
    // as well.
    if (element != CE_MenuItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        look().drawMenuSeparator(*painter, item->rect);
        return;
    }
    // Qt puts the shortcut after a tab in the item's text. Without a tab the index is -1, and
    // left(-1) returns the whole string.
    const qsizetype tab = item->text.indexOf(QLatin1Char('\t'));
    const QString text = withoutMnemonic(item->text.left(tab));
    const QString shortcut = tab < 0 ? QString() : item->text.mid(tab + 1);
    const bool enabled = item->state & State_Enabled;
    // drawMenuItem leaves its font and pen on the painter, which the menu goes on using for the
    // next items.
    painter->save();
    look().drawMenuItem(*painter, item->rect, item->state & State_Selected, text, shortcut, item->font, enabled);
    painter->restore();
}

int SkinMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (metric == PM_MenuPanelWidth)
        return look().menuFrameMargins().left();
    return QProxyStyle::pixelMetric(metric, option, widget);
}
