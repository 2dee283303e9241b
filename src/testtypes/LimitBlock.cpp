/*
 * Implements the limit block shared by step types: one mode letter and five float values, with
 * each operation switching on the letter. Writing, listing and checking go through Effective,
 * which swaps a letter outside the rules' modes for that operation's fallback. The fallback is
 * either another mode letter or one of kNothing, kEmptyField and kFails. LimitKinds tells the line
 * reader which field kinds to expect, and ReadLimits then takes those fields on the raw letter.
 * FromPack loads the label texts from the language pack.
 */
#include "LimitBlock.h"

#include "EngNumber.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "PercentValue.h"
#include "RangeCheck.h"
#include "StringArrays.h"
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
    // The zero letter is refused first, because strchr also finds a string's terminating zero and
    // would otherwise count it as a mode.
    return m_cLimitMode != '\0' && std::strchr(rules.modes, m_cLimitMode) != nullptr;
}

char CLimitBlock::Effective(const LimitRules &rules, char other) const
{
    return IsLimitMode(rules) ? m_cLimitMode : other;
}

std::string CLimitBlock::LimitKinds(const LimitRules &rules) const
{
    // With kNothing as the fallback, an unaccepted letter asks for no fields. Example: 'P' with
    // tolerance 'p' gives "epp".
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
    // This switches on the raw letter, not Effective, so it relies on the caller having accepted
    // the letter; any other letter reads nothing.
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
        // With clearUnused, reading 'G' zeroes the upper limit.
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
    // Example: with kEmptyFieldLimits an unaccepted letter writes one empty field, while with
    // kNoFieldLimits it writes nothing, so the two line layouts differ by one field.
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
    std::string out;
    // Each entry is a tab, the label, ": " and the pieces; the line break is added by the case
    // itself.
    const auto line = [&](std::string_view label, std::initializer_list<std::string_view> text) {
        AppendPieces(out, {"\t", label, ": "});
        AppendPieces(out, text);
    };
    const auto value = [&](std::string_view label, float v) {
        line(label, {step.FormatValueUnit(CEngNumber(v).GetText()), unit});
    };
    // The plain form has no blank before the line's end.
    const auto plain = [&](std::string_view label, float v) {
        line(label, {CEngNumber(v).GetText(), " "});
    };
    // Example: with kEmptyFieldLimits an unaccepted letter is listed as an upper limit only.
    switch (Effective(rules, rules.listOther)) {
    case 'V':
        if (rules.plainText) {
            plain(labels.lower, m_fLowerLimit);
            line(labels.upper, {CEngNumber(m_fUpperLimit).GetText()});
        } else {
            value(labels.lower, m_fLowerLimit);
            value(labels.upper, m_fUpperLimit);
        }
        out += "\n";
        break;
    case 'P':
        value(labels.nominal, m_fNominal);
        out += "\n";
        // The minus tolerance is held positive, so its sign is added here.
        line(labels.minus, {"-", CPercentValue(m_fMinusTolerance).GetText(), "%"});
        line(labels.plus, {CPercentValue(m_fPlusTolerance).GetText(), "%\n"});
        break;
    case 'D':
        // The deviations are shown as bare engineering texts, the unit right after the prefix.
        value(labels.nominal, m_fNominal);
        out += "\n";
        line(labels.minus, {"-", CEngNumber(m_fMinusTolerance).GetText(), unit});
        line(labels.plus, {CEngNumber(m_fPlusTolerance).GetText(), unit, "\n"});
        break;
    case 'G':
        if (rules.plainText)
            plain(labels.lower, m_fLowerLimit);
        else
            value(labels.lower, m_fLowerLimit);
        out += "\n";
        break;
    case 'L':
        if (rules.plainText)
            plain(labels.upper, m_fUpperLimit);
        else
            value(labels.upper, m_fUpperLimit);
        out += "\n";
        break;
    default:
        break;
    }
    return out;
}

bool CLimitBlock::LimitsInRange(const LimitRules &rules,
                                const CTestContainer *c,
                                int limitPair,
                                int deviationPair) const
{
    const auto in = [&](float value) { return range::InPair(c, limitPair, value); };
    // Example: under kUpperLimits an unaccepted letter is checked as an upper limit.
    switch (Effective(rules, rules.checkOther)) {
    case 'V':
        return in(m_fLowerLimit) && in(m_fUpperLimit);
    case 'P':
        // The effective limits too, by the rule the windows hold them to.
        return range::NominalPercentInPair(
                   c, limitPair, m_fNominal, m_fMinusTolerance, m_fPlusTolerance)
               && (!rules.checkTolerances
                   || (range::ToleranceInRange(m_fMinusTolerance)
                       && range::ToleranceInRange(m_fPlusTolerance)));
    // The deviations are checked against `deviationPair`, not `limitPair`.
    case 'D':
        return in(m_fNominal) && range::InPair(c, deviationPair, m_fMinusTolerance)
               && range::InPair(c, deviationPair, m_fPlusTolerance);
    case 'G':
        return in(m_fLowerLimit);
    case 'L':
        return in(m_fUpperLimit);
    case LimitRules::kFails:
        return false;
    // This covers kNothing too, so a step with no limits passes.
    default:
        return true;
    }
}
