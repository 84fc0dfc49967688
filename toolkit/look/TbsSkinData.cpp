// SPDX-License-Identifier: MIT
#include "toolkit/look/TbsSkinData.h"

#include "toolkit/look/TbsCompressedStoredSkin.h"

TbsSkinData::TbsSkinData(QObject *parent)
    : QObject(parent)
{
}

TbsSkinData::~TbsSkinData() = default;

void TbsSkinData::setCompressedStoredSkin(TbsCompressedStoredSkin *stored)
{
    m_stored = stored;
    m_look = stored ? stored->unpackedLook() : nullptr;
    // Sent once the look is in place, so a slot calling look() gets the new one.
    emit lookChanged();
}

const SkinLook &TbsSkinData::look() const
{
    // The reference holds no share in the look, so don't keep it past the next
    // setCompressedStoredSkin().
    return m_look ? *m_look : fallbackLook();
}

const SkinLook &TbsSkinData::fallbackLook()
{
    static const SkinLook fallback;
    return fallback;
}
