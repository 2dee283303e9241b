/*
 * Shared limit handling of the decibel tests. Writing, field kinds, reading, range checks and
 * listing each switch on m_cLimitMode over the same modes. 'D' uses nominal and deviations, and
 * default handles 'L'.
 */
#include "DecibelLimitTestObject.h"

#include "EngNumber.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"

bool CDecibelLimitTestObject::IsLimitMode(char mode)
{
    return mode == 'V' || mode == 'D' || mode == 'G' || mode == 'L';
}

void CDecibelLimitTestObject::WriteLimits(CTestLine &line) const
{
    switch (m_cLimitMode) {
    case 'V':
        line.Eng(m_fLowerLimit).Eng(m_fUpperLimit);
        break;
    case 'D':
        line.Eng(m_fNominal).Percent(m_fMinusTolerance).Percent(m_fPlusTolerance);
        break;
    case 'G':
        line.Eng(m_fLowerLimit);
        break;
    default:
        line.Eng(m_fUpperLimit);
        break;
    }
}

const char *CDecibelLimitTestObject::LimitKinds() const
{
    // Kinds for CLineFields: 'V' two values, 'D' three, any other mode one.
    return m_cLimitMode == 'V' ? "ee" : m_cLimitMode == 'D' ? "eee" : "e";
}

void CDecibelLimitTestObject::ReadLimits(CLineFields &fields)
{
    switch (m_cLimitMode) {
    case 'V':
        m_fLowerLimit = fields.Eng();
        m_fUpperLimit = fields.Eng();
        break;
    case 'D':
        m_fNominal = fields.Eng();
        m_fMinusTolerance = fields.Eng();
        m_fPlusTolerance = fields.Eng();
        break;
    case 'G':
        m_fLowerLimit = fields.Eng();
        // 'G' clears the maximum, so no value from an earlier mode stays behind.
        m_fUpperLimit = 0.0f;
        break;
    default:
        m_fUpperLimit = fields.Eng();
        // Only 'L' clears the minimum. Any other letter reaching default keeps its old minimum.
        if (m_cLimitMode == 'L')
            m_fLowerLimit = 0.0f;
        break;
    }
}

bool CDecibelLimitTestObject::LimitsInRange(const CTestContainer *c,
                                            int limitPair,
                                            int deviationPair) const
{
    switch (m_cLimitMode) {
    case 'V':
        return range::InPair(c, limitPair, m_fLowerLimit)
               && range::InPair(c, limitPair, m_fUpperLimit);
    case 'D':
        // The deviations are offsets from the nominal, so they are checked against their own pair.
        return range::InPair(c, limitPair, m_fNominal)
               && range::InPair(c, deviationPair, m_fMinusTolerance)
               && range::InPair(c, deviationPair, m_fPlusTolerance);
    case 'G':
        return range::InPair(c, limitPair, m_fLowerLimit);
    default:
        return range::InPair(c, limitPair, m_fUpperLimit);
    }
}

std::string CDecibelLimitTestObject::LimitListing(const LimitLabels &labels) const
{
    // Limits pass through FormatValueUnit, while the deviations print plain engineering text, the
    // minus one behind a "-".
    const auto value = [this](float v) { return FormatValueUnit(CEngNumber(v).GetText()); };
    switch (m_cLimitMode) {
    case 'V':
        return "\t" + labels.lower + ": " + value(m_fLowerLimit) + "dB\t" + labels.upper + ": "
               + value(m_fUpperLimit) + "dB\n";
    case 'D':
        return "\t" + labels.nominal + ": " + value(m_fNominal) + "dB\n\t" + labels.minus + ": -"
               + CEngNumber(m_fMinusTolerance).GetText() + "dB\t" + labels.plus + ": "
               + CEngNumber(m_fPlusTolerance).GetText() + "dB\n";
    case 'G':
        return "\t" + labels.lower + ": " + value(m_fLowerLimit) + "dB\n";
    default:
        return "\t" + labels.upper + ": " + value(m_fUpperLimit) + "dB\n";
    }
}
