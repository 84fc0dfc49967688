// SPDX-License-Identifier: MIT
#include "toolkit/look/SkinDescription.h"

#include <algorithm>

// Turns a text of [section] headers and key=value lines into sections of strings, and hands the
// values out as colours, numbers and geometry. Parsing never fails: blank lines, comments, lines
// without a key and entries before the first header are skipped. Values stay text until asked for,
// so a malformed one shows up only in the typed getter that reads it. Those getters all go through
// value(), the geometric ones by way of integers(), and return nullopt alike for a missing and an
// unusable value.
SkinDescription SkinDescription::parse(QByteArrayView text)
{
    SkinDescription description;
    Section *current = nullptr;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // A header seen again continues its section. The pointer is replaced in the same step
            // that may insert a section, so none from before an insertion is used.
            current = &description.m_sections[line.mid(1, line.size() - 2).trimmed()];
            continue;
        }
        // Only the first equals sign splits: a=b=c gives key a with value b=c.
        const qsizetype equals = line.indexOf(u'=');
        if (!current || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // A repeated key keeps its first place in the order but takes the last value: x=1, y=2,
        // x=3 lists x, y with x as 3.
        if (!current->values.contains(key))
            current->order.append(key);
        current->values.insert(key, line.mid(equals + 1).trimmed());
    }
    return description;
}

QStringList SkinDescription::keys(const QString &section) const
{
    const auto it = m_sections.constFind(section);
    return it == m_sections.cend() ? QStringList() : it->order;
}

// A key written with nothing after the equals sign gives an empty string, not nullopt.
std::optional<QString> SkinDescription::value(const QString &section, const QString &key) const
{
    const auto it = m_sections.constFind(section);
    if (it == m_sections.cend())
        return std::nullopt;
    const auto found = it->values.constFind(key);
    if (found == it->values.cend())
        return std::nullopt;
    return *found;
}

std::optional<QColor> SkinDescription::color(const QString &section, const QString &key) const
{
    const auto text = value(section, key);
    if (!text)
        return std::nullopt;
    const QColor parsed = QColor::fromString(*text);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

std::optional<QList<int>> SkinDescription::integers(const QString &section,
                                                    const QString &key) const
{
    const auto text = value(section, key);
    if (!text)
        return std::nullopt;
    QList<int> numbers;
    // One bad part rejects the whole list, so "1,,2" and a trailing comma fail. An empty value
    // splits into one empty part and fails too.
    for (const QString &part : text->split(u',')) {
        bool ok = false;
        numbers.append(part.trimmed().toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return numbers;
}

std::optional<int> SkinDescription::integer(const QString &section, const QString &key) const
{
    const auto numbers = integers(section, key);
    // A list such as "3,4" is refused instead of cut to its first number.
    if (!numbers || numbers->size() != 1)
        return std::nullopt;
    return numbers->first();
}

std::optional<QMargins> SkinDescription::margins(const QString &section, const QString &key) const
{
    const auto n = integers(section, key);
    // Order is left, top, right, bottom; zero is allowed.
    if (!n || n->size() != 4 || std::any_of(n->cbegin(), n->cend(), [](int v) { return v < 0; }))
        return std::nullopt;
    return QMargins((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

std::optional<QRect> SkinDescription::rect(const QString &section, const QString &key) const
{
    const auto n = integers(section, key);
    // Order is x, y, width, height. The position may be negative, but an empty area is refused:
    // "-2,0,10,5" passes, "0,0,0,5" does not.
    if (!n || n->size() != 4 || (*n)[2] <= 0 || (*n)[3] <= 0)
        return std::nullopt;
    return QRect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

std::optional<QSize> SkinDescription::size(const QString &section, const QString &key) const
{
    const auto n = integers(section, key);
    if (!n || n->size() != 2 || (*n)[0] <= 0 || (*n)[1] <= 0)
        return std::nullopt;
    return QSize((*n)[0], (*n)[1]);
}
