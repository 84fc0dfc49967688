// SPDX-License-Identifier: MIT
#include "toolkit/selector/SelectorAccessible.h"

#include "toolkit/selector/TbsSkinComboBox.h"

SelectorAccessible::SelectorAccessible(TbsSkinComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

QString SelectorAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

TbsSkinComboBox *SelectorAccessible::box() const
{
    return static_cast<TbsSkinComboBox *>(widget());
}

void SelectorAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&SelectorAccessible::create);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface *SelectorAccessible::create(const QString &className, QObject *object)
{
    if (className != QLatin1String(TbsSkinComboBox::staticMetaObject.className()))
        return nullptr;
    auto *box = qobject_cast<TbsSkinComboBox *>(object);
    return box ? new SelectorAccessible(box) : nullptr;
}
