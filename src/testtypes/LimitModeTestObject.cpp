/*
 * Each limit-mode letter maps to its limit fields in one fixed order, and the field kinds,
 * writing, reading and range checks all use that order. So a line written by WriteLimits reads
 * back through ReadLimits once it has been scanned with LimitKinds. Unknown letters give no fields
 * and pass the check.
 */
#include "LimitModeTestObject.h"

#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"

bool CLimitModeTestObject::IsLimitMode(char mode)
{
    return mode == 'V' || mode == 'P' || mode == 'G' || mode == 'L';
}

// For 'P' with tolerance 'e' this gives "eee": the nominal, then the minus and plus tolerances.
std::string CLimitModeTestObject::LimitKinds(char mode, char tolerance)
{
    switch (mode) {
    case 'V':
        return "ee";
    case 'P':
        return std::string("e") + tolerance + tolerance;
    case 'G':
    case 'L':
        return "e";
    default:
        return std::string();
    }
}

void CLimitModeTestObject::WriteLimits(CTestLine &line) const
{
    switch (m_cLimitMode) {
    case 'V':
        line.Eng(m_fLowerLimit).Eng(m_fUpperLimit);
        break;
    case 'P':
        // Same order as ReadLimits and LimitKinds; changing one alone breaks the reading of
        // written lines.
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

void CLimitModeTestObject::ReadLimits(CLineFields &fields)
{
    switch (m_cLimitMode) {
    case 'V':
        m_fLowerLimit = fields.Eng();
        m_fUpperLimit = fields.Eng();
        break;
    case 'P':
        m_fNominal = fields.Eng();
        // The field is read as its absolute value, which keeps the minus tolerance positive.
        m_fMinusTolerance = fields.MinusPercent();
        m_fPlusTolerance = fields.Percent();
        break;
    case 'G':
        m_fLowerLimit = fields.Eng();
        break;
    case 'L':
        m_fUpperLimit = fields.Eng();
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
        // When checkTolerances is false only the nominal is held to the pair.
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
