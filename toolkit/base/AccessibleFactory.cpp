// SPDX-License-Identifier: MIT
#include "toolkit/base/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

// The role travels with the widget, so it goes when the widget goes.
constexpr char RoleProperty[] = "accessibleRole";

QAccessibleInterface *withGivenRole(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    QAccessible::installFactory(&withGivenRole);
    widget->setProperty(RoleProperty, int(role));
}
