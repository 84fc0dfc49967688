// SPDX-License-Identifier: MIT
#include "toolkit/controls/TImageAccessible.h"

#include "toolkit/controls/TImage.h"

#include <QKeySequence>

TImageAccessible::TImageAccessible(TImage *image)
    : QAccessibleWidget(image, QAccessible::Graphic)
{
}

void *TImageAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

TImage *TImageAccessible::image() const
{
    return static_cast<TImage *>(widget());
}

// Only where a click would do something: a press that does nothing would
// mislead.
bool TImageAccessible::canPress() const
{
    return image()->isEnabled() && image()->isVisible() && image()->isClickable();
}

QStringList TImageAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (canPress())
        names.prepend(pressAction());
    return names;
}

// Queued: the caller (a screen reader, over D-Bus) gets its answer before
// whatever the click starts, such as a window opening or closing.
void TImageAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (!canPress())
        return;
    TImage *area = image();
    QMetaObject::invokeMethod(area, [area] { area->click(); }, Qt::QueuedConnection);
}

// The keys that click an area while it has the focus.
QStringList TImageAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && canPress() && (image()->focusPolicy() & Qt::TabFocus))
        return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText),
                QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QString TImageAccessible::imageDescription() const
{
    const QString description = text(QAccessible::Description);
    return description.isEmpty() ? text(QAccessible::Name) : description;
}

// The picture as it is drawn: the area it fills.
QSize TImageAccessible::imageSize() const
{
    return image()->size();
}

QPoint TImageAccessible::imagePosition() const
{
    return image()->mapToGlobal(QPoint(0, 0));
}

void TImageAccessible::install()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(&TImageAccessible::create);
}

// Subclasses (the preview's zooming picture) are reached through this class
// name, as the lookup walks up the class chain.
QAccessibleInterface *TImageAccessible::create(const QString &className, QObject *object)
{
    if (className != QLatin1String(TImage::staticMetaObject.className()))
        return nullptr;
    auto *image = qobject_cast<TImage *>(object);
    return image ? new TImageAccessible(image) : nullptr;
}
