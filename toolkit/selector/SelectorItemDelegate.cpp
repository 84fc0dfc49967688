// SPDX-License-Identifier: MIT
#include "toolkit/selector/SelectorItemDelegate.h"

#include "toolkit/look/SkinLook.h"
#include "toolkit/selector/TbsSkinComboBox.h"

#include <QPainter>

SelectorItemDelegate::SelectorItemDelegate(TbsSkinComboBox *box)
    : QAbstractItemDelegate(box), m_box(box)
{
}

void SelectorItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // The list keeps its current row selected, so "selected" is the row under
    // the pointer or the one moved to with the keys.
    const bool highlighted = option.state & QStyle::State_Selected;
    painter->save();
    m_box->look().drawListItem(*painter, option.rect, highlighted,
                               index.data(Qt::DisplayRole).toString(), m_box->font());
    painter->restore();
}

QSize SelectorItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), m_box->rowHeight());
}
