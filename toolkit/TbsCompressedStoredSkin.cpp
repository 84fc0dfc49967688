/*
 * Holds a file name and a view of packed bytes without copying them.
 */
#include "toolkit/TbsCompressedStoredSkin.h"

#include <QFileInfo>
#include <QResource>

TbsCompressedStoredSkin::TbsCompressedStoredSkin(QObject *parent)
    : QObject(parent)
{
}

void TbsCompressedStoredSkin::setStoredSkin(const QString &fileName, QByteArrayView packed)
{
    m_fileName = fileName;
    m_packed = packed;
}

bool TbsCompressedStoredSkin::setStoredSkinFromResource(const QString &resourcePath)
{
    const QResource resource(resourcePath);
    // A compressed resource would expose its compressed bytes instead of the file's own.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return false;
    // The view outlives the local QResource because the bytes belong to the registered resource
    // data.
    setStoredSkin(QFileInfo(resourcePath).fileName(),
                  QByteArrayView(resource.data(), resource.size()));
    return true;
}
