#include "DeviationLimits.h"

#include "EngNumber.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

#include <string_view>

namespace {
constexpr int kLowerLabel = 61254;
constexpr int kUpperLabel = 61255;
constexpr int kNominalLabel = 61256;
constexpr int kMinusLabel = 61257;
constexpr int kPlusLabel = 61258;
} // namespace

bool CDeviationLimits::Accepts(const LimitModes &modes) const
{
    return m_cMode != '\0'
           && std::string_view(modes.letters).find(m_cMode) != std::string_view::npos;
}

char CDeviationLimits::Effective(const LimitModes &modes) const
{
    return Accepts(modes) ? m_cMode : modes.otherAs;
}

const char *CDeviationLimits::FieldKinds() const
{
    switch (m_cMode) {
    case 'V':
        return "ee";
    case 'D':
        return "eee";
    default:
        return "e";
    }
}

void CDeviationLimits::Read(CLineFields &fields)
{
    switch (m_cMode) {
    case 'V':
        m_fLower = fields.Eng();
        m_fUpper = fields.Eng();
        break;
    case 'D':
        // Deviations are written as percent texts without a sign and read
        // back as plain numbers.
        m_fNominal = fields.Eng();
        m_fMinusDeviation = fields.Eng();
        m_fPlusDeviation = fields.Eng();
        break;
    case 'G':
        m_fLower = fields.Eng();
        m_fUpper = 0.0f;
        break;
    default:
        m_fUpper = fields.Eng();
        m_fLower = 0.0f;
        break;
    }
}

void CDeviationLimits::Write(const LimitModes &modes, CTestLine &line) const
{
    if (!Accepts(modes))
        return;
    switch (m_cMode) {
    case 'V':
        line.Eng(m_fLower).Eng(m_fUpper);
        break;
    case 'D':
        line.Eng(m_fNominal).Percent(m_fMinusDeviation).Percent(m_fPlusDeviation);
        break;
    case 'G':
        line.Eng(m_fLower);
        break;
    default:
        line.Eng(m_fUpper);
        break;
    }
}

void CDeviationLimits::List(const LimitModes &modes, CTestListing &listing) const
{
    switch (Effective(modes)) {
    case 'V':
        listing.Values(kLowerLabel, m_fLower, modes.unit, kUpperLabel, m_fUpper, modes.unit);
        break;
    case 'D': {
        // The deviations are shown as bare engineering texts, the unit right after the prefix.
        const std::string unit = modes.unit;
        listing.Value(kNominalLabel, m_fNominal, modes.unit)
            .Raw("\t" + LoadString(kMinusLabel) + ": -" + CEngNumber(m_fMinusDeviation).GetText()
                 + unit + "\t" + LoadString(kPlusLabel) + ": "
                 + CEngNumber(m_fPlusDeviation).GetText() + unit + "\n");
        break;
    }
    case 'G':
        listing.Value(kLowerLabel, m_fLower, modes.unit);
        break;
    default:
        listing.Value(kUpperLabel, m_fUpper, modes.unit);
        break;
    }
}

bool CDeviationLimits::InRange(const LimitModes &modes,
                               const CTestContainer *c,
                               int limitPair,
                               int deviationPair) const
{
    switch (Effective(modes)) {
    case 'V':
        return range::InPair(c, limitPair, m_fLower) && range::InPair(c, limitPair, m_fUpper);
    case 'D':
        return range::InPair(c, limitPair, m_fNominal)
               && range::InPair(c, deviationPair, m_fMinusDeviation)
               && range::InPair(c, deviationPair, m_fPlusDeviation);
    case 'G':
        return range::InPair(c, limitPair, m_fLower);
    default:
        return range::InPair(c, limitPair, m_fUpper);
    }
}
