// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/base/ReadOnlyTextInterface.h"

#include <QAccessibleWidget>

class TVrLabel;

// What assistive tools read for the title label: static text, named by its
// text, whose characters can be read and located one by one.
class TVrLabelAccessible : public QAccessibleWidget, public ReadOnlyTextInterface
{
public:
    explicit TVrLabelAccessible(TVrLabel *label);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    using QAccessibleWidget::text;
    using ReadOnlyTextInterface::text;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;

protected:
    QString shownText() const override;

private:
    TVrLabel *label() const;
    // Where the character at `offset` starts along the line, in the label's
    // coordinates.
    int characterLeft(int offset) const;
};
