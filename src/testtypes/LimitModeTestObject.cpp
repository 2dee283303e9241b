#include "LimitModeTestObject.h"

#include "RangeCheck.h"
#include "TestLine.h"

namespace {
const std::string kEngConversion = "%8[^ \t,], ";

std::string textConversion(int width)
{
    return "%" + std::to_string(width) + "[^ \t,], ";
}
} // namespace

bool CLimitModeTestObject::IsLimitMode(char mode)
{
    return mode == 'V' || mode == 'P' || mode == 'G' || mode == 'L';
}

int CLimitModeTestObject::LimitFieldCount(char mode)
{
    switch (mode) {
    case 'V':
        return 2;
    case 'P':
        return 3;
    case 'G':
    case 'L':
        return 1;
    default:
        return 0;
    }
}

std::string CLimitModeTestObject::LimitConversions(char mode, int toleranceWidth)
{
    if (mode == 'P')
        return kEngConversion + textConversion(toleranceWidth) + textConversion(toleranceWidth);
    std::string conversions;
    for (int k = 0; k < LimitFieldCount(mode); ++k)
        conversions += kEngConversion;
    return conversions;
}

void CLimitModeTestObject::WriteLimits(CTestLine &line) const
{
    switch (m_cLimitMode) {
    case 'V':
        line.Eng(m_fLowerLimit).Eng(m_fUpperLimit);
        break;
    case 'P':
        line.Eng(m_fNominal).MinusPercent(m_fMinusTolerance).Percent(m_fPlusTolerance);
        break;
    case 'G':
        line.Eng(m_fLowerLimit);
        break;
    case 'L':
        line.Eng(m_fUpperLimit);
        break;
    default:
        break;
    }
}

void CLimitModeTestObject::StoreLimits(const std::string *texts)
{
    switch (m_cLimitMode) {
    case 'V':
        m_fLowerLimit = EngValue(texts[0]);
        m_fUpperLimit = EngValue(texts[1]);
        break;
    case 'P':
        m_fNominal = EngValue(texts[0]);
        m_fMinusTolerance = MinusPercentField(texts[1]);
        m_fPlusTolerance = PercentField(texts[2]);
        break;
    case 'G':
        m_fLowerLimit = EngValue(texts[0]);
        break;
    case 'L':
        m_fUpperLimit = EngValue(texts[0]);
        break;
    default:
        break;
    }
}

bool CLimitModeTestObject::LimitsInPair(const CTestContainer *c,
                                        int pair,
                                        bool checkTolerances) const
{
    switch (m_cLimitMode) {
    case 'V':
        return range::InPair(c, pair, m_fLowerLimit) && range::InPair(c, pair, m_fUpperLimit);
    case 'P':
        return range::InPair(c, pair, m_fNominal)
               && (!checkTolerances
                   || (range::ToleranceInRange(m_fMinusTolerance)
                       && range::ToleranceInRange(m_fPlusTolerance)));
    case 'G':
        return range::InPair(c, pair, m_fLowerLimit);
    case 'L':
        return range::InPair(c, pair, m_fUpperLimit);
    default:
        return true;
    }
}
