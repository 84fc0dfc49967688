// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/look/SkinLook.h"

#include <QAccessibleWidget>

#include <array>

class FrameWidget;

// What assistive tools see of a skinned window's frame: its caption buttons,
// as children of their own (CaptionButtonAccessible), ahead of any child
// widget. They are made once and registered, so a reader keeps finding the
// same objects, and go with this interface when the frame goes.
class FrameWidgetAccessible : public QAccessibleWidget
{
public:
    explicit FrameWidgetAccessible(FrameWidget *frame);
    ~FrameWidgetAccessible() override;
    FrameWidgetAccessible(const FrameWidgetAccessible &) = delete;
    FrameWidgetAccessible &operator=(const FrameWidgetAccessible &) = delete;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // Tells readers that what a caption button does, and so its name, has
    // changed (roll up, roll down; maximise, restore).
    static void buttonRenamed(FrameWidget *frame, SkinLook::CaptionButton button);

private:
    FrameWidget *frame() const;

    std::array<SkinLook::CaptionButton, 4> m_shown; // left to right, as the frame shows them
    std::array<QAccessible::Id, 4> m_buttons{};      // in m_shown order
};
