#include "LLUTestObject.h"

#include "FieldScanner.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "StringIds.h"
#include "TestLine.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_TESTOBJECT(CLLUTestObject, "LLU")

namespace llustep {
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

// Read from the pack at each listing, so a listing follows the language in use.
LeakageTexts listingTexts()
{
    return {LoadString(IDS_LISTING_LLU_TITLE),
            LoadString(IDS_LABEL_TEST_VOLTAGE),
            LoadString(IDS_LABEL_TEST_CURRENT),
            LoadString(IDS_LABEL_TEST_FREQUENCY),
            LoadString(IDS_LABEL_INTEGRATION),
            LoadString(IDS_SETTING_SHORT),
            LoadString(IDS_SETTING_MEDIUM),
            LoadString(IDS_SETTING_LONG),
            {LoadString(IDS_LABEL_MINIMUM_INDUCTANCE),
             LoadString(IDS_LABEL_MAXIMUM_INDUCTANCE),
             LoadString(IDS_LABEL_NOMINAL_INDUCTANCE),
             LoadString(IDS_LISTING_MINIMUM_ERROR),
             LoadString(IDS_LISTING_MAXIMUM_ERROR)}};
}
} // namespace llustep

CLLUTestObject::CLLUTestObject()
    : CLeakageTestObject(llustep::kType)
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
    out.Text(m_strPrimaryHigh).Text(m_strPrimaryLow).Text(llustep::maskField(m_nRelayMask));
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
    if (mask > llustep::kLargestMask)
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
    const LeakageTexts texts = llustep::listingTexts();
    out = ListingHead(index, texts);
    out += "\t" + LoadString(IDS_LABEL_TERMINALS) + ":\n\t  " + LoadString(IDS_LABEL_PRIMARY_HIGH)
           + ": " + m_strPrimaryHigh + "\t" + LoadString(IDS_LABEL_PRIMARY_LOW) + ": "
           + m_strPrimaryLow + "\n\t  " + LoadString(IDS_LABEL_SECONDARY_HIGH) + ": "
           + m_strSecondaryHigh + "\t" + LoadString(IDS_LABEL_SECONDARY_LOW) + ": "
           + m_strSecondaryLow + "\n";
    // The relay and state labels share one width, so the states sit under
    // their relay numbers in every language.
    std::string relay = LoadString(IDS_LISTING_RELAY) + ":";
    std::string state = LoadString(IDS_LISTING_STATE) + ":";
    const size_t width = std::max({relay.size(), state.size(), size_t{6}}) + 4;
    relay.resize(width, ' ');
    state.resize(width - 1, ' ');
    out += "\t" + LoadString(IDS_LISTING_SECONDARY_SHORT) + ":\n\t  " + relay
           + "0     1     2     3     4     5\n\t  " + state;
    for (int bit = 0; bit < kRelayCount; ++bit)
        out += SwitchStateCell((m_nRelayMask & (1 << bit)) != 0);
    out += "\n";
    out += ListingLimits(texts);
}
