// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/base/ReadOnlyTextInterface.h"

#include <QAccessibleWidget>

class TbsSkinComboBox;

// What assistive tools read for a selector, as they expect of a combo box:
// - its name is the chosen row's text, so each choice is heard when the
//   selector announces it; while nothing is chosen (the box is blank), the
//   name its owner gave it; the label whose buddy it is stays its label;
// - its text is what the closed box shows, read-only (readers that take a
//   combo box's value from its text);
// - its value is the selector's text, the chosen row's or the one it was
//   given while nothing is chosen;
// - its one child is its list, whose items are the rows;
// - "show menu" and "press" open the list, or close it while it is open.
class TbsSkinComboBoxAccessible : public QAccessibleWidget, public ReadOnlyTextInterface
{
public:
    explicit TbsSkinComboBoxAccessible(TbsSkinComboBox *box);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    using ReadOnlyTextInterface::text;
    QAccessible::State state() const override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString &actionName) const override;
    void doAction(const QString &actionName) override;

    // Where the box draws its characters is the look's business.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;

protected:
    QString shownText() const override;

private:
    TbsSkinComboBox *box() const;
    bool opensList(const QString &actionName) const;
};
