// SPDX-License-Identifier: MIT
#include "toolkit/selector/SelectorAccessible.h"

#include "toolkit/selector/TbsSkinComboBox.h"

#include <QAbstractItemView>

// Presents a selector to assistive tools as an expandable combo box whose one child is its list
// view. Qt gets here through create(), which install() registers; answers then come from the live
// widget through box(), with no copy kept. Actions go the other way, from doAction() through the
// event queue to the selector's popup calls.
SelectorAccessible::SelectorAccessible(TbsSkinComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

void *SelectorAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString SelectorAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    // With nothing chosen shownText() is empty, so the name falls through to the base class, which
    // knows the one the owner set.
    if (t == QAccessible::Name && !box()->shownText().isEmpty())
        return box()->shownText();
    return QAccessibleWidget::text(t);
}

QString SelectorAccessible::shownText() const
{
    return box()->shownText();
}

QRect SelectorAccessible::characterRect(int) const
{
    return QRect();
}

int SelectorAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QAccessible::State SelectorAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view()->isVisible();
    return s;
}

int SelectorAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *SelectorAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int SelectorAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compares the widgets behind the interfaces, not interface pointers; a null child gives -1.
    return child && child->object() == box()->view() ? 0 : -1;
}

bool SelectorAccessible::opensList(const QString &actionName) const
{
    return box()->isEnabled() && (actionName == showMenuAction() || actionName == pressAction());
}

QStringList SelectorAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Same condition as opensList(), so a disabled box does not offer what doAction() would not
    // carry out.
    if (box()->isEnabled())
        names = QStringList{showMenuAction(), pressAction()} + names;
    return names;
}

QString SelectorAccessible::localizedActionDescription(const QString &actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return TbsSkinComboBox::tr("Opens or closes the list");
    return QAccessibleWidget::localizedActionDescription(actionName);
}

// Queued, so the caller has its answer before the list takes the keyboard.
void SelectorAccessible::doAction(const QString &actionName)
{
    if (!opensList(actionName)) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The queued call captures the widget rather than this interface, which may be gone by then.
    // As the context object, the selector also cancels the call if it is destroyed first.
    TbsSkinComboBox *selector = box();
    QMetaObject::invokeMethod(
        selector,
        [selector] {
            if (selector->view()->isVisible())
                selector->hidePopup();
            else
                selector->showPopup();
        },
        Qt::QueuedConnection);
}

TbsSkinComboBox *SelectorAccessible::box() const
{
    return static_cast<TbsSkinComboBox *>(widget());
}

void SelectorAccessible::install()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(&SelectorAccessible::create);
}

QAccessibleInterface *SelectorAccessible::create(const QString &className, QObject *object)
{
    // Qt asks with each class name up the inheritance chain, so a subclass is declined under its
    // own name and matched here under its base's.
    if (className != QLatin1String(TbsSkinComboBox::staticMetaObject.className()))
        return nullptr;
    auto *box = qobject_cast<TbsSkinComboBox *>(object);
    return box ? new SelectorAccessible(box) : nullptr;
}
