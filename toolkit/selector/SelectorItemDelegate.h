// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemDelegate>

class TbsSkinComboBox;

// Draws the rows of the selector's open list with the selector's look; every
// row has the look's item height.
class SelectorItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit SelectorItemDelegate(TbsSkinComboBox *box);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TbsSkinComboBox *m_box;
};
