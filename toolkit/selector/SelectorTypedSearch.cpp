// SPDX-License-Identifier: MIT
#include "toolkit/selector/SelectorTypedSearch.h"

// Finds the row that begins with the keys typed so far: type() extends or restarts the prefix by
// the clock, then find() scans each row at most once.
SelectorTypedSearch::SelectorTypedSearch() : m_clock(monotonicMilliseconds) {}

void SelectorTypedSearch::setClock(MonotonicClock clock)
{
    m_clock = clock ? std::move(clock) : MonotonicClock(monotonicMilliseconds);
    // Readings of two clocks cannot be compared, so the next key starts a new prefix.
    m_lastKeyAt.reset();
}

int SelectorTypedSearch::type(const QString &typed, const QStringList &items, int chosen)
{
    const qint64 now = m_clock();
    if (!m_lastKeyAt || now - *m_lastKeyAt >= ResetMs)
        m_prefix.clear();
    m_lastKeyAt = now;
    m_prefix += typed;

    const bool stepOn = m_prefix.size() == 1;
    return find(items, stepOn ? chosen + 1 : 0);
}

int SelectorTypedSearch::find(const QStringList &items, int first) const
{
    const int count = int(items.size());
    for (int offset = 0; offset < count; ++offset) {
        // With 5 rows and row 4 chosen, first is 5 and the scan runs 0, 1, 2, 3, 4. An empty list
        // never reaches the division.
        const int row = (first + offset) % count;
        if (items[row].startsWith(m_prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}
