// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/look/SkinLook.h"
// Complete here: every control that holds a skin data holds a QPointer to its
// stored skin with it.
#include "toolkit/look/TbsCompressedStoredSkin.h"

#include <QObject>
#include <QPointer>

#include <memory>

// The look a window's skinned controls draw with. It takes the look of a
// stored skin when one is assigned (shared with every other skin data reading
// that skin); until then (or if the skin holds no usable look) it serves the
// plain fallback look, so controls always have something to draw with.
class TbsSkinData : public QObject
{
    Q_OBJECT
public:
    explicit TbsSkinData(QObject *parent = nullptr);
    ~TbsSkinData() override;

    // Takes the stored skin's look now, unpacking it if no one has yet (every
    // picture decoded before this returns, so nothing is decompressed while
    // painting). The look stays valid while this holds it, even if the stored
    // skin goes. A missing or damaged bundle leaves the fallback look. Emits
    // lookChanged().
    void setCompressedStoredSkin(TbsCompressedStoredSkin *stored);
    TbsCompressedStoredSkin *compressedStoredSkin() const { return m_stored; }

    bool isEmpty() const { return !m_look; }
    const SkinLook &look() const;

    // Controls without skin data of their own draw with this.
    static const SkinLook &fallbackLook();
    // The look of `skinData`, or the fallback when there is none.
    static const SkinLook &lookOf(const TbsSkinData *skinData)
    {
        return skinData ? skinData->look() : fallbackLook();
    }

    // Points a control's `current` skin data at `next`: `follow` runs now and
    // again whenever the look changes, and the old skin data is let go.
    template <typename Control, typename Receiver>
    static void attach(QPointer<TbsSkinData> &current, TbsSkinData *next, Control *control,
                       void (Receiver::*follow)())
    {
        if (current)
            QObject::disconnect(current, nullptr, control, nullptr);
        current = next;
        if (next)
            QObject::connect(next, &TbsSkinData::lookChanged, control, follow);
        (control->*follow)();
    }

signals:
    void lookChanged();

private:
    QPointer<TbsCompressedStoredSkin> m_stored;
    std::shared_ptr<const SkinLook> m_look;
};
