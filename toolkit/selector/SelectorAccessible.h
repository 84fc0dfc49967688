// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class TbsSkinComboBox;

// What assistive tools read for a selector: its accessible name (set by the
// owner, e.g. "Select model") and, as the value, the selector's text. Qt's own
// combo box interface would read the chosen row, which is empty at start
// while the selector already holds a text.
class SelectorAccessible : public QAccessibleWidget
{
public:
    explicit SelectorAccessible(TbsSkinComboBox *box);

    QString text(QAccessible::Text t) const override;

    // Registers the factory once; safe to call for every selector.
    static void install();

private:
    static QAccessibleInterface *create(const QString &className, QObject *object);
    TbsSkinComboBox *box() const;
};
