// SPDX-License-Identifier: MIT
#include "toolkit/controls/TImageAccessible.h"

#include "toolkit/base/QueuedPress.h"
#include "toolkit/controls/TImage.h"

#include <QKeySequence>

// Presents a picture area to assistive tools as a graphic. The base class gives the general widget
// answers, and interface_cast() adds the image side: description, size and position. canPress() is
// the one test behind listing the press action, running it and naming its keys, so the three
// agree. The object stores nothing of its own; answers are read from the widget at each call.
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
    // The cast needs no check because the constructor accepts nothing but a TImage.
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

void TImageAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Tested again, since the area may have been disabled, hidden or left without a listener after
    // the tool read the action names.
    if (!canPress())
        return;
    TImage *area = image();
    queuePress(area, [area] { area->click(); });
}

// The keys that click an area while it has the focus.
QStringList TImageAccessible::keyBindingsForAction(const QString &actionName) const
{
    // StrongFocus and WheelFocus contain the TabFocus bit and pass too; with ClickFocus alone no
    // keys are named.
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
