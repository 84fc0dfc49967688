// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

// The look's text description: `[section]` headers, `key=value` lines and
// `#` comments. Small enough that a parser of our own beats QSettings, which
// would also turn comma lists into string lists.
class SkinDescription
{
public:
    static SkinDescription parse(QByteArrayView text);

    bool hasSection(const QString &section) const { return m_sections.contains(section); }
    // Keys in the order the description lists them.
    QStringList keys(const QString &section) const;
    std::optional<QString> value(const QString &section, const QString &key) const;

    std::optional<QColor> color(const QString &section, const QString &key) const;
    std::optional<int> integer(const QString &section, const QString &key) const;
    std::optional<QList<int>> integers(const QString &section, const QString &key) const;
    std::optional<QMargins> margins(const QString &section, const QString &key) const;
    std::optional<QRect> rect(const QString &section, const QString &key) const;
    std::optional<QSize> size(const QString &section, const QString &key) const;

private:
    struct Section
    {
        QStringList order;
        QHash<QString, QString> values;
    };
    QHash<QString, Section> m_sections;
};
