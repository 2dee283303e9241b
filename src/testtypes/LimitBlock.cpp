#include "LimitBlock.h"

#include "EngNumber.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "PercentValue.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestObject.h"

#include <cstring>

LimitLabels LimitLabels::FromPack(int lower, int upper, int nominal)
{
    return {LoadString(lower),
            LoadString(upper),
            LoadString(nominal),
            LoadString(IDS_LABEL_MINUS_TOLERANCE),
            LoadString(IDS_LABEL_PLUS_TOLERANCE)};
}

bool CLimitBlock::IsLimitMode(const LimitRules &rules) const
{
    return m_cLimitMode != '\0' && std::strchr(rules.modes, m_cLimitMode) != nullptr;
}

char CLimitBlock::Effective(const LimitRules &rules, char other) const
{
    return IsLimitMode(rules) ? m_cLimitMode : other;
}

std::string CLimitBlock::LimitKinds(const LimitRules &rules) const
{
    switch (Effective(rules, LimitRules::kNothing)) {
    case 'V':
        return "ee";
    case 'P':
        return std::string("e") + rules.tolerance + rules.tolerance;
    case 'D':
        return "eee";
    case 'G':
    case 'L':
        return "e";
    default:
        return std::string();
    }
}

void CLimitBlock::ReadLimits(const LimitRules &rules, CLineFields &fields)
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
    case 'D':
        // Deviations are written as percent texts without a sign and read
        // back as plain numbers.
        m_fNominal = fields.Eng();
        m_fMinusTolerance = fields.Eng();
        m_fPlusTolerance = fields.Eng();
        break;
    case 'G':
        m_fLowerLimit = fields.Eng();
        if (rules.clearUnused)
            m_fUpperLimit = 0.0f;
        break;
    case 'L':
        m_fUpperLimit = fields.Eng();
        if (rules.clearUnused)
            m_fLowerLimit = 0.0f;
        break;
    default:
        break;
    }
}

void CLimitBlock::WriteLimits(const LimitRules &rules, CTestLine &line) const
{
    switch (Effective(rules, rules.writeOther)) {
    case 'V':
        line.Eng(m_fLowerLimit).Eng(m_fUpperLimit);
        break;
    case 'P':
        line.Eng(m_fNominal).MinusPercent(m_fMinusTolerance).Percent(m_fPlusTolerance);
        break;
    case 'D':
        line.Eng(m_fNominal).Percent(m_fMinusTolerance).Percent(m_fPlusTolerance);
        break;
    case 'G':
        line.Eng(m_fLowerLimit);
        break;
    case 'L':
        line.Eng(m_fUpperLimit);
        break;
    case LimitRules::kEmptyField:
        line.Text("");
        break;
    default:
        break;
    }
}

std::string CLimitBlock::LimitListing(const LimitRules &rules,
                                      const CTestObject &step,
                                      const LimitLabels &labels,
                                      const std::string &unit) const
{
    const auto value
        = [&](float v) { return step.FormatValueUnit(CEngNumber(v).GetText()) + unit; };
    const auto plain = [](float v) { return CEngNumber(v).GetText() + " "; };
    const auto line = [](const std::string &label, const std::string &text) {
        return "\t" + label + ": " + text;
    };
    switch (Effective(rules, rules.listOther)) {
    case 'V':
        // The plain form has no blank before the line's end.
        if (rules.plainText)
            return line(labels.lower, plain(m_fLowerLimit))
                   + line(labels.upper, CEngNumber(m_fUpperLimit).GetText()) + "\n";
        return line(labels.lower, value(m_fLowerLimit)) + line(labels.upper, value(m_fUpperLimit))
               + "\n";
    case 'P':
        return line(labels.nominal, value(m_fNominal)) + "\n"
               + line(labels.minus, "-" + CPercentValue(m_fMinusTolerance).GetText() + "%")
               + line(labels.plus, CPercentValue(m_fPlusTolerance).GetText() + "%") + "\n";
    case 'D':
        // The deviations are shown as bare engineering texts, the unit right after the prefix.
        return line(labels.nominal, value(m_fNominal)) + "\n"
               + line(labels.minus, "-" + CEngNumber(m_fMinusTolerance).GetText() + unit)
               + line(labels.plus, CEngNumber(m_fPlusTolerance).GetText() + unit) + "\n";
    case 'G':
        return line(labels.lower, rules.plainText ? plain(m_fLowerLimit) : value(m_fLowerLimit))
               + "\n";
    case 'L':
        return line(labels.upper, rules.plainText ? plain(m_fUpperLimit) : value(m_fUpperLimit))
               + "\n";
    default:
        return std::string();
    }
}

bool CLimitBlock::LimitsInRange(const LimitRules &rules,
                                const CTestContainer *c,
                                int limitPair,
                                int deviationPair) const
{
    const auto in = [&](float value) {
        return rules.widened ? range::InPairWidened(c, limitPair, value)
                             : range::InPair(c, limitPair, value);
    };
    switch (Effective(rules, rules.checkOther)) {
    case 'V':
        return in(m_fLowerLimit) && in(m_fUpperLimit);
    case 'P':
        return in(m_fNominal)
               && (!rules.checkTolerances
                   || (range::ToleranceInRange(m_fMinusTolerance)
                       && range::ToleranceInRange(m_fPlusTolerance)));
    case 'D':
        return in(m_fNominal) && range::InPair(c, deviationPair, m_fMinusTolerance)
               && range::InPair(c, deviationPair, m_fPlusTolerance);
    case 'G':
        return in(m_fLowerLimit);
    case 'L':
        return in(m_fUpperLimit);
    case LimitRules::kFails:
        return false;
    default:
        return true;
    }
}
