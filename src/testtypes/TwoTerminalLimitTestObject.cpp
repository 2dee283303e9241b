#include "TwoTerminalLimitTestObject.h"

#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

namespace {
constexpr int kHighTerminal = 61252;
constexpr int kLowTerminal = 61253;
constexpr int kLowerLimit = 61254;
constexpr int kUpperLimit = 61255;
constexpr int kNominal = 61256;
constexpr int kMinusTolerance = 61257;
constexpr int kPlusTolerance = 61258;
} // namespace

void CTwoTerminalLimitTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

void CTwoTerminalLimitTestObject::WriteLimits(CTestLine &line, OtherMode other) const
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
        if (other == OtherMode::UpperAndEmpty)
            line.Text("");
        break;
    }
}

const char *CTwoTerminalLimitTestObject::LimitKinds(char mode)
{
    switch (mode) {
    case 'V':
        return "ee";
    case 'P':
        return "epp";
    case 'G':
    case 'L':
        return "e";
    default:
        return nullptr;
    }
}

void CTwoTerminalLimitTestObject::ReadLimits(CLineFields &fields, bool zeroUnused)
{
    switch (m_cLimitMode) {
    case 'V':
        m_fLowerLimit = fields.Eng();
        m_fUpperLimit = fields.Eng();
        break;
    case 'P':
        m_fNominal = fields.Eng();
        m_fMinusTolerance = fields.MinusPercent();
        m_fPlusTolerance = fields.Percent();
        break;
    case 'G':
        m_fLowerLimit = fields.Eng();
        if (zeroUnused)
            m_fUpperLimit = 0.0f;
        break;
    case 'L':
        m_fUpperLimit = fields.Eng();
        if (zeroUnused)
            m_fLowerLimit = 0.0f;
        break;
    default:
        break;
    }
}

void CTwoTerminalLimitTestObject::ListLimits(CTestListing &listing,
                                             const std::string &unit,
                                             OtherMode other) const
{
    const char *u = unit.c_str();
    switch (m_cLimitMode) {
    case 'V':
        listing.Values(kLowerLimit, m_fLowerLimit, u, kUpperLimit, m_fUpperLimit, u);
        break;
    case 'P':
        listing.Value(kNominal, m_fNominal, u)
            .Tolerances(kMinusTolerance, m_fMinusTolerance, kPlusTolerance, m_fPlusTolerance);
        break;
    case 'G':
        listing.Value(kLowerLimit, m_fLowerLimit, u);
        break;
    case 'L':
        listing.Value(kUpperLimit, m_fUpperLimit, u);
        break;
    default:
        if (other != OtherMode::Nothing)
            listing.Value(kUpperLimit, m_fUpperLimit, u);
        break;
    }
}

bool CTwoTerminalLimitTestObject::LimitsInRange(const CTestContainer *c,
                                                int pair,
                                                bool widened,
                                                OtherMode other) const
{
    const auto in = [&](float value) {
        return widened ? range::InPairWidened(c, pair, value) : range::InPair(c, pair, value);
    };
    switch (m_cLimitMode) {
    case 'V':
        return in(m_fLowerLimit) && in(m_fUpperLimit);
    case 'P':
        return in(m_fNominal) && range::ToleranceInRange(m_fMinusTolerance)
               && range::ToleranceInRange(m_fPlusTolerance);
    case 'G':
        return in(m_fLowerLimit);
    case 'L':
        return in(m_fUpperLimit);
    default:
        return other == OtherMode::Nothing || in(m_fUpperLimit);
    }
}

void CTwoTerminalLimitTestObject::ListTerminals(CTestListing &listing) const
{
    listing.Texts(kHighTerminal, m_strHighTerminal, kLowTerminal, m_strLowTerminal);
}
