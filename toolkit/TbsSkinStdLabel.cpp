// SPDX-License-Identifier: MIT
#include "toolkit/TbsSkinStdLabel.h"

#include "toolkit/TbsCompressedStoredSkin.h" // TbsSkinData.h needs it complete
#include "toolkit/TbsSkinData.h"

TbsSkinStdLabel::TbsSkinStdLabel(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    followLook();
}

void TbsSkinStdLabel::setSkinData(TbsSkinData *skinData)
{
    // Without this, the former skin data would still trigger followLook, and assigning the same
    // one twice would connect it twice.
    if (m_skinData)
        disconnect(m_skinData, nullptr, this, nullptr);
    m_skinData = skinData;
    if (skinData)
        connect(skinData, &TbsSkinData::lookChanged, this, &TbsSkinStdLabel::followLook);
    // lookChanged tells only of later changes, so the present look is taken here.
    followLook();
}

void TbsSkinStdLabel::followLook()
{
    const SkinLook &look = TbsSkinData::lookOf(m_skinData);
    // Edits a copy, so the other palette roles keep their colours.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, look.windowTextColor());
    setPalette(p);
}
