// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/look/SkinLook.h"

#include <QAccessibleInterface>
#include <QPointer>

class FrameWidget;

// One caption button as assistive tools see it: a push button named for what
// it does, where the frame paints it, whose press action does what a click
// on it does. The frame draws the buttons itself, so no widget stands behind
// this; the frame's interface (FrameWidgetAccessible) makes and owns it.
class CaptionButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CaptionButtonAccessible(FrameWidget *frame, SkinLook::CaptionButton button);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    void *interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QString name() const;
    QString description() const;

    QPointer<FrameWidget> m_frame;
    SkinLook::CaptionButton m_button;
};
