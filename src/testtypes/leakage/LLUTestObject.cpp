#include "LLUTestObject.h"

#include "FieldScanner.h"
#include "KeywordTable.h"
#include "LineFields.h"
#include "TestLine.h"

#include <cstdio>

IMPLEMENT_TESTOBJECT(CLLUTestObject, "LLU")

namespace {
constexpr int kFirstPair = CKeywordTable::Row("LLU").firstPair;
constexpr LeakageType kType = {.currentPair = kFirstPair,
                               .voltagePair = kFirstPair + 1,
                               .frequencyPair = kFirstPair + 2,
                               .inductancePair = kFirstPair + 3,
                               .userOffsetPair = kFirstPair + 4,
                               .loadCompensationPair = -1,
                               .voltageUnlessCurrent = true};

constexpr unsigned kLargestMask = 0xFF; // the most the two-digit field holds

std::string maskField(int mask)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(mask));
    return text;
}

const LeakageTexts &listingTexts()
{
    static const LeakageTexts texts = {"Leakage Inductance (User Port s/c)",
                                       "Test Voltage",
                                       "Test Current",
                                       "Test Frequency",
                                       "Integration",
                                       "Short",
                                       "Medium",
                                       "Long",
                                       {"Minimum Inductance",
                                        "Maximum Inductance",
                                        "Nominal Inductance",
                                        "Minimum Error",
                                        "Maximum Error"}};
    return texts;
}
} // namespace

CLLUTestObject::CLLUTestObject()
    : CLeakageTestObject(kType)
{}

void CLLUTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strPrimaryHigh, m_strPrimaryLow};
    if (m_cSecondary == 'S') {
        out.push_back(m_strSecondaryHigh);
        out.push_back(m_strSecondaryLow);
    }
}

void CLLUTestObject::WriteLine(std::string &line) const
{
    const std::string code{m_cDrive, m_cSecondary, m_cUserOffsetMode, m_cLimitMode};
    CTestLine out = LineHead("LLU", code);
    out.Text(m_strPrimaryHigh).Text(m_strPrimaryLow).Text(maskField(m_nRelayMask));
    if (m_cSecondary == 'S')
        out.Text(m_strSecondaryHigh).Text(m_strSecondaryLow);
    out.Raw(WriteUserOffset(false));
    WriteLimits(leakage::kLimits, out);
    line = out.End();
}

bool CLLUTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "LLU";
    // Only the first four characters of the code count; a shorter code
    // brings the comma or a blank into the mode letter, which no mode accepts.
    ScanFields(
        line, "%*[^,\t ], %c%c%c%c", {&m_cDrive, &m_cSecondary, &m_cUserOffsetMode, &m_cLimitMode});
    if (!IsLimitMode(leakage::kLimits))
        return false;

    // The letters alone decide which fields the line carries.
    const bool secondary = m_cSecondary == 'S';
    const bool offsetField = IsUserOffsetApplied();
    // The settings, the primary terminals, the relay mask, [the secondary
    // terminals,] [user offset,] limits.
    CLineFields f;
    // Lines in the lower-and-upper mode may hold blanks before their commas.
    const std::string_view separator = m_cLimitMode == 'V' ? " , " : ", ";
    if (!f.Scan(line,
                CLineFields::Head("LLU", separator),
                kHeadKinds + std::string("ttx") + (secondary ? "tt" : "") + (offsetField ? "e" : "")
                    + LimitKinds(leakage::kLimits),
                separator))
        return false;
    ReadHead(f);
    m_strPrimaryHigh = f.Text();
    m_strPrimaryLow = f.Text();
    const unsigned mask = f.Hex();
    if (mask > kLargestMask)
        return false;
    m_nRelayMask = static_cast<int>(mask);
    if (secondary) {
        m_strSecondaryHigh = f.Text();
        m_strSecondaryLow = f.Text();
    }
    ParseUserOffset(offsetField ? f.Text() : std::string());
    ReadLimits(leakage::kLimits, f);
    return IsIntegrationLetter(m_cIntegration);
}

void CLLUTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    const LeakageTexts &texts = listingTexts();
    out = ListingHead(index, texts);
    out += "\tTerminals:\n\t  Primary High: " + m_strPrimaryHigh
           + "\tPrimary Low: " + m_strPrimaryLow + "\n\t  Secondary High: " + m_strSecondaryHigh
           + "\tSecondary Low: " + m_strSecondaryLow + "\n";
    out += "\tSecondary Short Circuit:\n\t  Relay:    0     1     2     3     4     5\n\t  State:  "
           " ";
    for (int relay = 0; relay < kRelayCount; ++relay)
        out += (m_nRelayMask & (1 << relay)) ? " On   " : "Off   ";
    out += "\n";
    out += ListingLimits(texts);
}
