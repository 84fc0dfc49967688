// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

class QWidget;

// How a widget gets the interface assistive tools read it through. Two ways,
// each installing one factory however often it is asked to (Qt keeps a
// factory once), so a widget's constructor simply calls one of them:
// - a class with an interface of its own: installAccessibleFor<Widget,
//   Interface>(), from Widget's constructor;
// - a widget that needs only another role than its class implies (a window
//   that is a dialog, a hint that is a tool tip): setAccessibleRole().
// Either must run ahead of the first request for the widget's interface,
// which Qt makes once and keeps.

namespace AccessibleFactoryDetail {

// Qt asks a factory with the object's class name first, then with each base
// class's name, so subclasses of Widget without a factory of their own get
// Widget's interface too.
template <typename Widget, typename Interface>
QAccessibleInterface *make(const QString &className, QObject *object)
{
    if (className != QLatin1String(Widget::staticMetaObject.className()))
        return nullptr;
    auto *widget = qobject_cast<Widget *>(object);
    return widget ? new Interface(widget) : nullptr;
}

} // namespace AccessibleFactoryDetail

// Every Widget (and every subclass) is read through Interface(Widget *).
template <typename Widget, typename Interface>
void installAccessibleFor()
{
    QAccessible::installFactory(&AccessibleFactoryDetail::make<Widget, Interface>);
}

// This widget alone is read with `role`; what readers take it for is all that
// changes, its own type and behaviour stay as they are.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);
