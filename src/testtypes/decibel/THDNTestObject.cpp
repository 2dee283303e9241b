#include "THDNTestObject.h"

#include "EngNumber.h"
#include "FieldScanner.h"
#include "KeywordTable.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"

IMPLEMENT_TESTOBJECT(CTHDNTestObject, "THDN")

namespace {
constexpr int kFirstPair = CKeywordTable::Row("THDN").firstPair;

const char *speedText(char integration)
{
    return integration == 'S' ? " Short\n" : integration == 'L' ? " Long\n" : " Medium\n";
}
} // namespace

void CTHDNTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighInputTerminal,
           m_strLowInputTerminal,
           m_strHighOutputTerminal,
           m_strLowOutputTerminal};
}

void CTHDNTestObject::WriteLine(std::string &line) const
{
    CTestLine l("THDN", std::string(1, m_cLimitMode));
    l.Eng(m_fLevel)
        .Eng(m_fFrequency)
        .Letter(m_cIntegration)
        .Terminal(m_strHighInputTerminal)
        .Terminal(m_strLowInputTerminal)
        .Terminal(m_strHighOutputTerminal)
        .Terminal(m_strLowOutputTerminal);
    WriteLimits(kLimits, l);
    line = l.End();
}

bool CTHDNTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "THDN";
    // A single version: the code is the limit mode; letters after the first
    // are skipped.
    if (ScanFields(line, "THDN, %c", {&m_cLimitMode}) != 1 || !IsLimitMode(kLimits))
        return false;

    // Level, frequency, integration, four terminals, limits.
    CLineFields f;
    if (!f.Scan(line, CLineFields::Head("THDN"), std::string("eectttt") + LimitKinds(kLimits)))
        return false;
    m_fLevel = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    m_strHighInputTerminal = f.Terminal();
    m_strLowInputTerminal = f.Terminal();
    m_strHighOutputTerminal = f.Terminal();
    m_strLowOutputTerminal = f.Terminal();
    ReadLimits(kLimits, f);
    return IsIntegrationLetter(m_cIntegration);
}

bool CTHDNTestObject::CheckLimits(const CTestContainer *c) const
{
    return range::InPair(c, kFirstPair, m_fLevel) && range::InPair(c, kFirstPair + 1, m_fFrequency)
           && LimitsInRange(kLimits, c, kFirstPair + 2, kFirstPair + 3);
}

void CTHDNTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    const auto value = [this](float v) { return FormatValueUnit(CEngNumber(v).GetText()); };
    out = std::to_string(index + 1) + ".\tTotal Harmonic Distortion + Noise\n" + "\tTest Voltage: "
          + value(m_fLevel) + "V\n" + "\tTest Frequency: " + value(m_fFrequency) + "Hz\n"
          + "\tIntegration: " + speedText(m_cIntegration) + "\tHigh Input Terminal: "
          + m_strHighInputTerminal + "\tLow Input Terminal: " + m_strLowInputTerminal + "\n"
          + "\tHigh Output Terminal: " + m_strHighOutputTerminal
          + "\tLow Output Terminal: " + m_strLowOutputTerminal + "\n"
          + LimitListing(
              kLimits,
              *this,
              {"Minimum Value", "Maximum Value", "Nominal Value", "Minimum Error", "Maximum Error"},
              "dB");
}
