// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <memory>

class SkinLook;

// A look kept packed inside the program: the packed bytes (which live in the
// binary's read-only data) and, once asked for, the look unpacked from them.
// Every skin data reading this skin shares that one unpacked look, so its
// pictures are decoded and held in memory once however many windows use it.
class TbsCompressedStoredSkin : public QObject
{
    Q_OBJECT
public:
    explicit TbsCompressedStoredSkin(QObject *parent = nullptr);
    ~TbsCompressedStoredSkin() override;

    // `packed` must stay valid for the lifetime of this object (built-in data).
    // Drops the look unpacked from the previous bytes; skin data that already
    // holds it keeps it.
    void setStoredSkin(const QString &fileName, QByteArrayView packed);
    // Takes the packed bytes straight from an embedded, uncompressed resource
    // such as ":/look/AniMode.skn" (no copy). False if there is no such resource.
    bool setStoredSkinFromResource(const QString &resourcePath);

    QString fileName() const { return m_fileName; }
    QByteArrayView packedData() const { return m_packed; }

    // The look unpacked from the packed bytes, done on the first call only;
    // null when they hold no usable look (also remembered, not retried).
    std::shared_ptr<const SkinLook> unpackedLook() const;

    // How many times any stored skin has been unpacked in this process; lets
    // tests prove windows shared a look instead of unpacking it again.
    static int unpackCount();

private:
    QString m_fileName;
    QByteArrayView m_packed;
    mutable bool m_unpacked = false;
    mutable std::shared_ptr<const SkinLook> m_look;
};
