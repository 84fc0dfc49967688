// SPDX-License-Identifier: MIT
#include "toolkit/look/TbsCompressedStoredSkin.h"

#include "toolkit/look/SkinBundle.h"
#include "toolkit/look/SkinLook.h"

#include <QFileInfo>
#include <QResource>

#include <atomic>

namespace {

std::atomic<int> s_unpackCount{0};

// Every unpacking maps the bundle under its own root, so two stored skins
// never see each other's files.
QString uniqueRoot()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("/quorvik-look-%1").arg(++counter);
}

// Maps the bundle, decodes the whole look into memory and unmaps it again at
// once: nothing is read from the bundle after this returns.
std::unique_ptr<SkinLook> unpack(QByteArrayView packed)
{
    ++s_unpackCount;
    if (!SkinBundle::isWellFormed(packed))
        return nullptr;
    const auto *bytes = reinterpret_cast<const uchar *>(packed.data());
    const QString root = uniqueRoot();
    if (!QResource::registerResource(bytes, root))
        return nullptr;
    std::unique_ptr<SkinLook> look = SkinLook::fromFolder(u':' + root);
    QResource::unregisterResource(bytes, root);
    return look;
}

} // namespace

TbsCompressedStoredSkin::TbsCompressedStoredSkin(QObject *parent)
    : QObject(parent)
{
}

TbsCompressedStoredSkin::~TbsCompressedStoredSkin() = default;

void TbsCompressedStoredSkin::setStoredSkin(const QString &fileName, QByteArrayView packed)
{
    m_fileName = fileName;
    m_packed = packed;
    m_unpacked = false;
    m_look.reset();
}

bool TbsCompressedStoredSkin::setStoredSkinFromResource(const QString &resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return false;
    setStoredSkin(QFileInfo(resourcePath).fileName(),
                  QByteArrayView(resource.data(), resource.size()));
    return true;
}

std::shared_ptr<const SkinLook> TbsCompressedStoredSkin::unpackedLook() const
{
    if (!m_unpacked) {
        m_unpacked = true;
        m_look = unpack(m_packed);
    }
    return m_look;
}

int TbsCompressedStoredSkin::unpackCount()
{
    return s_unpackCount.load();
}
