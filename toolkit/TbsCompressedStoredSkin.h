#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

// A look kept packed inside the program. It only holds the packed bytes (which
// live in the binary's read-only data); TbsSkinData unpacks them.
class TbsCompressedStoredSkin : public QObject
{
    Q_OBJECT
public:
    explicit TbsCompressedStoredSkin(QObject *parent = nullptr);

    // `packed` must stay valid for the lifetime of this object (built-in data).
    void setStoredSkin(const QString &fileName, QByteArrayView packed);
    // Takes the packed bytes straight from an embedded, uncompressed resource
    // such as ":/look/AniMode.skn" (no copy). False if there is no such resource.
    bool setStoredSkinFromResource(const QString &resourcePath);

    QString fileName() const { return m_fileName; }
    QByteArrayView packedData() const { return m_packed; }

private:
    QString m_fileName;
    QByteArrayView m_packed;
};
