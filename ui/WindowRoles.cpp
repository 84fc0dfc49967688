// SPDX-License-Identifier: MIT
#include "ui/WindowRoles.h"

#include "ui/abt.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QAccessibleWidget>

// Registers create with Qt's accessibility once, however often install is called. Qt then offers
// it objects by class name, and a null answer leaves the object to other factories.
void WindowRoles::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&WindowRoles::create);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface *WindowRoles::create(const QString &className, QObject *object)
{
    // The static_cast below checks nothing, so a null or non-widget object must leave here.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *window = static_cast<QWidget *>(object);
    if (className == QLatin1String(TForm1::staticMetaObject.className())
        || className == QLatin1String(TForm2::staticMetaObject.className()))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (className == QLatin1String(Tabout::staticMetaObject.className()))
        return new QAccessibleWidget(window, QAccessible::Dialog);
    return nullptr;
}
