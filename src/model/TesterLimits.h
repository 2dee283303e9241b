#pragma once

#include <array>

// One tester-range pair: the inclusive bounds a step value must lie in,
// in the base unit of the quantity (V, A, ohm, H, F, Hz, s, ...).
struct TesterRange
{
    float min;
    float max;
};

// The tester-range table: 237 pairs, one stretch of consecutive pairs per
// test type. One table per document, filled with the defaults whenever a
// new document is set up.
class CTesterLimits
{
public:
    static constexpr int kPairCount = 237;

    CTesterLimits();

    // Unchecked pair numbers are a programming error; they are clamped
    // into the table rather than reading past it.
    float GetMinimum(int pair) const;
    float GetMaximum(int pair) const;
    const TesterRange &GetPair(int pair) const;
    void SetPair(int pair, float minimum, float maximum);

    // Stores every default pair.
    void SetDefaults();

    // The default pairs, in table order.
    static const std::array<TesterRange, kPairCount> &Defaults();

private:
    std::array<TesterRange, kPairCount> m_pairs{};
};
