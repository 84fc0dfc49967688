#include "toolkit/TbsCompressedStoredSkin.h"

TbsCompressedStoredSkin::TbsCompressedStoredSkin(QObject *parent)
    : QObject(parent)
{
}

void TbsCompressedStoredSkin::setStoredSkin(const QString &fileName, QByteArrayView packed)
{
    m_fileName = fileName;
    m_packed = packed;
}
