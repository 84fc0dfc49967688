#include "toolkit/TbsSkinData.h"

#include "toolkit/SkinBundle.h"
#include "toolkit/TbsCompressedStoredSkin.h"

#include <QResource>

#include <atomic>

namespace {

// Every unpacking maps the bundle under its own root, so the main window's
// and the about window's skin data never see each other's files.
QString uniqueRoot()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("/quorvik-look-%1").arg(++counter);
}

// Maps the bundle, decodes the whole look into memory and unmaps it again at
// once: nothing is read from the bundle after this returns.
std::unique_ptr<SkinLook> unpack(QByteArrayView packed)
{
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

TbsSkinData::TbsSkinData(QObject *parent)
    : QObject(parent)
{
}

TbsSkinData::~TbsSkinData() = default;

void TbsSkinData::setCompressedStoredSkin(TbsCompressedStoredSkin *stored)
{
    m_stored = stored;
    m_look = stored ? unpack(stored->packedData()) : nullptr;
    emit lookChanged();
}

const SkinLook &TbsSkinData::look() const
{
    return m_look ? *m_look : fallbackLook();
}

const SkinLook &TbsSkinData::fallbackLook()
{
    static const SkinLook fallback;
    return fallback;
}
