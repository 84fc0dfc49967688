#pragma once

#include "toolkit/SkinLook.h"

#include <QObject>
#include <QPointer>

#include <memory>

#include "toolkit/TbsCompressedStoredSkin.h"

// The look a window's skinned controls draw with. It unpacks a stored skin
// when one is assigned; until then (or if unpacking fails) it serves the
// plain fallback look, so controls always have something to draw with.
class TbsSkinData : public QObject
{
    Q_OBJECT
public:
    explicit TbsSkinData(QObject *parent = nullptr);
    ~TbsSkinData() override;

    // Unpacks the stored skin now: the bundle is mapped under a root of its
    // own, every picture is decoded, and the bundle is unmapped again before
    // this returns, so nothing is decompressed while painting. A missing or
    // damaged bundle leaves the fallback look. Emits lookChanged().
    void setCompressedStoredSkin(TbsCompressedStoredSkin *stored);
    TbsCompressedStoredSkin *compressedStoredSkin() const { return m_stored; }

    bool isEmpty() const { return !m_look; }
    const SkinLook &look() const;

    // Controls without skin data of their own draw with this.
    static const SkinLook &fallbackLook();

signals:
    void lookChanged();

private:
    QPointer<TbsCompressedStoredSkin> m_stored;
    std::unique_ptr<SkinLook> m_look;
};
