/*
 * Adapts the deviation-limit members to CLimitBlock, which does all the work. Each method builds a
 * block from the members with Block() and passes it the mode rules of `modes`. Read then copies
 * the values the block read back into the members. The mode letter is only ever copied into the
 * block, never back.
 */
#include "DeviationLimits.h"

CLimitBlock CDeviationLimits::Block() const
{
    CLimitBlock block;
    block.m_cLimitMode = m_cMode;
    block.m_fLowerLimit = m_fLower;
    block.m_fUpperLimit = m_fUpper;
    block.m_fNominal = m_fNominal;
    block.m_fMinusTolerance = m_fMinusDeviation;
    block.m_fPlusTolerance = m_fPlusDeviation;
    return block;
}

bool CDeviationLimits::Accepts(const LimitModes &modes) const
{
    return Block().IsLimitMode(modes.rules);
}

std::string CDeviationLimits::FieldKinds(const LimitModes &modes) const
{
    return Block().LimitKinds(modes.rules);
}

void CDeviationLimits::Read(const LimitModes &modes, CLineFields &fields)
{
    // The block starts from the current members, so any value ReadLimits does not set is copied
    // back unchanged.
    CLimitBlock block = Block();
    block.ReadLimits(modes.rules, fields);
    m_fLower = block.m_fLowerLimit;
    m_fUpper = block.m_fUpperLimit;
    m_fNominal = block.m_fNominal;
    m_fMinusDeviation = block.m_fMinusTolerance;
    m_fPlusDeviation = block.m_fPlusTolerance;
}

void CDeviationLimits::Write(const LimitModes &modes, CTestLine &line) const
{
    Block().WriteLimits(modes.rules, line);
}

std::string CDeviationLimits::List(const LimitModes &modes, const CTestObject &step) const
{
    // The listing uses the labels of LimitLabels::FromPack() and the unit of `modes` for every
    // value.
    return Block().LimitListing(modes.rules, step, LimitLabels::FromPack(), modes.unit);
}

bool CDeviationLimits::InRange(const LimitModes &modes,
                               const CTestContainer *c,
                               int limitPair,
                               int deviationPair) const
{
    return Block().LimitsInRange(modes.rules, c, limitPair, deviationPair);
}
