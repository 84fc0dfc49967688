// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A tiny seeded generator (xorshift32). The standard distributions differ
// between library versions; this does not, so every run draws the same.
class Random
{
public:
    explicit Random(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}

    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

    // Uniform in [0, 1).
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return int(next() % std::uint32_t(n)); }
    bool chance(double p) { return unit() < p; }

private:
    std::uint32_t m_state;
};
