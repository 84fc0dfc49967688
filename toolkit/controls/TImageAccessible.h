// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class TImage;

// What assistive tools read for a picture area: an image, named and described
// by its owner (which model it shows), with the picture's place and size.
// An area that something listens to for clicks also offers the press action,
// which runs the very path a click runs.
class TImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit TImageAccessible(TImage *image);

    void *interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    TImage *image() const;
    bool canPress() const;
};
