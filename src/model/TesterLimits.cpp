/*
 * Stores the 237 tester-range pairs of a document. Reads clamp a pair number into the table,
 * writes outside it are ignored, and SetDefaults copies in the default table.
 */
#include "TesterLimits.h"

#include <algorithm>

namespace {
int clampPair(int pair)
{
    // For example, -1 reads pair 0 and 300 reads pair 236.
    return std::clamp(pair, 0, CTesterLimits::kPairCount - 1);
}
} // namespace

// Every pair is zero until SetDefaults runs.
CTesterLimits::CTesterLimits() = default;

float CTesterLimits::GetMinimum(int pair) const
{
    return m_pairs[static_cast<size_t>(clampPair(pair))].min;
}

float CTesterLimits::GetMaximum(int pair) const
{
    return m_pairs[static_cast<size_t>(clampPair(pair))].max;
}

const TesterRange &CTesterLimits::GetPair(int pair) const
{
    return m_pairs[static_cast<size_t>(clampPair(pair))];
}

void CTesterLimits::SetPair(int pair, float minimum, float maximum)
{
    // Unlike the reads, an out-of-range write changes nothing rather than being clamped.
    if (pair < 0 || pair >= kPairCount)
        return;
    m_pairs[static_cast<size_t>(pair)] = {minimum, maximum};
}

void CTesterLimits::SetDefaults()
{
    m_pairs = Defaults();
}
