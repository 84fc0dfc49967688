// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/base/MonotonicClock.h"

#include <QString>
#include <QStringList>

#include <optional>

// Typed search over a fixed list: keys typed in quick succession build up a
// prefix; a pause of ResetMs or more starts a new one. A one-letter prefix
// steps on from the chosen row (wrapping), so pressing the same letter walks
// through the rows that begin with it; a longer prefix searches from the top.
class SelectorTypedSearch
{
public:
    static constexpr int ResetMs = 500;

    SelectorTypedSearch();

    // An empty clock restores the default monotonic one.
    void setClock(MonotonicClock clock);

    // Adds `typed` to the prefix and returns the row it finds in `items`,
    // starting after `chosen` (-1: nothing chosen), or -1 when none matches.
    int type(const QString &typed, const QStringList &items, int chosen);

    QString prefix() const { return m_prefix; }

private:
    int find(const QStringList &items, int first) const;

    MonotonicClock m_clock;
    QString m_prefix;
    std::optional<qint64> m_lastKeyAt;
};
