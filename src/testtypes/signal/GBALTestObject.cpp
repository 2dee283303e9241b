/*
 * Handles the GBAL step, a balance on two terminal groups with limits in decibels and no user
 * offset. Its line runs signal, group 1 (list, a, b, c), group 2 in the same way, the dB setting,
 * then the limit fields for the mode given by the code's first letter. ReadLine takes the fields
 * in that same order. Tester-range pairs run voltage, frequency, limits, deviations, dB setting
 * from the keyword's firstPair.
 */
#include "GBALTestObject.h"

#include "FieldScanner.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CGBALTestObject, "GBAL")

namespace gbalstep {
constexpr int kFirstPair
    = CKeywordTable::Row("GBAL").firstPair; // voltage, frequency, limits, deviations, dB setting
constexpr int kLimitPair = kFirstPair + 2;
constexpr int kDeviationPair = kFirstPair + 3;
constexpr int kDbSettingPair = kFirstPair + 4;

// A terminal list, then terminals a, b and c.
constexpr const char *kGroupKinds = "lttt";

void writeGroup(CTestLine &line, const CGBALTestObject::Group &g)
{
    line.Terminals(g.m_arTerminals).Text(g.m_strA).Text(g.m_strB).Text(g.m_strC);
}

// Builds one group's listing block. The terminal list is joined with ", " and shown as source
// high, a as source low, and b and c as measure high and low. Terminals {"T1", "T2"} give "T1,
// T2", and an empty list gives an empty name.
std::string listGroup(int heading, const CGBALTestObject::Group &g)
{
    std::string names;
    for (const std::string &name : g.m_arTerminals)
        names += (names.empty() ? "" : ", ") + name;
    return "\t" + LoadString(heading) + ":\n\t  " + LoadString(IDS_LABEL_SOURCE_HIGH) + ": " + names
           + "\n\t  " + LoadString(IDS_LABEL_SOURCE_LOW) + ": " + g.m_strA + "\n\t  "
           + LoadString(IDS_LABEL_MEASURE_HIGH) + ": " + g.m_strB + "\t"
           + LoadString(IDS_LABEL_MEASURE_LOW) + ": " + g.m_strC + "\n";
}
} // namespace gbalstep

CGBALTestObject::CGBALTestObject()
{
    // A valid letter from the start, so a new step writes and lists a defined line.
    m_cIntegration = 'M';
}

void CGBALTestObject::GetTerminals(CStringArray &out) const
{
    out = m_Group1.m_arTerminals;
    out.insert(out.end(), m_Group2.m_arTerminals.begin(), m_Group2.m_arTerminals.end());
    // The single terminals go 1a, 2a ahead of the b and c names, so the two a terminals sit
    // together.
    out.insert(out.end(),
               {m_Group1.m_strA,
                m_Group2.m_strA,
                m_Group1.m_strB,
                m_Group1.m_strC,
                m_Group2.m_strB,
                m_Group2.m_strC});
}

void CGBALTestObject::GetSourceTerminals(CStringArray &out) const
{
    // Group 2's list comes before group 1's here, the reverse of GetTerminals, followed by the two
    // a terminals, which the listing labels source low.
    out = m_Group2.m_arTerminals;
    out.insert(out.end(), m_Group1.m_arTerminals.begin(), m_Group1.m_arTerminals.end());
    out.insert(out.end(), {m_Group1.m_strA, m_Group2.m_strA});
}

void CGBALTestObject::WriteLine(std::string &line) const
{
    CTestLine l("GBAL", std::string(1, m_Limits.m_cMode));
    WriteSignal(l);
    gbalstep::writeGroup(l, m_Group1);
    gbalstep::writeGroup(l, m_Group2);
    l.Eng(m_fDbSetting);
    m_Limits.Write(kDecibelLimitModes, l);
    line = l.End();
}

bool CGBALTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "GBAL";
    // Only the code's first letter counts; the scan skips the whole code.
    if (ScanFields(line, "GBAL, %c", {&m_Limits.m_cMode}) != 1
        || !m_Limits.Accepts(kDecibelLimitModes))
        return false;

    CLineFields fields;
    if (!fields.Scan(line,
                     "GBAL, %*[^,\t ], ",
                     std::string(kSignalKinds) + gbalstep::kGroupKinds + gbalstep::kGroupKinds + "e"
                         + m_Limits.FieldKinds(kDecibelLimitModes)))
        return false;
    if (!ReadSignal(fields))
        return false;
    // Each list is kept as text until every field is read and is only then split. The dB setting
    // sits between the groups and the limits, so it is read before them.
    const std::string list1 = fields.Text();
    m_Group1.m_strA = fields.Text();
    m_Group1.m_strB = fields.Text();
    m_Group1.m_strC = fields.Text();
    const std::string list2 = fields.Text();
    m_Group2.m_strA = fields.Text();
    m_Group2.m_strB = fields.Text();
    m_Group2.m_strC = fields.Text();
    m_fDbSetting = fields.Eng();
    m_Limits.Read(kDecibelLimitModes, fields);
    ParseTerminalList(m_Group1.m_arTerminals, list1);
    ParseTerminalList(m_Group2.m_arTerminals, list2);
    return true;
}

bool CGBALTestObject::CheckLimits(const CTestContainer *c) const
{
    // The dB setting is checked against its own pair, 4 after firstPair. The limits and their
    // deviations use the pairs 2 and 3 after it.
    return SignalInRange(c, gbalstep::kFirstPair)
           && range::InPair(c, gbalstep::kDbSettingPair, m_fDbSetting)
           && m_Limits.InRange(
               kDecibelLimitModes, c, gbalstep::kLimitPair, gbalstep::kDeviationPair);
}

void CGBALTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(out, *this, index, CKeywordTable::Row("GBAL").title);
    ListSignal(listing);
    listing.Raw(gbalstep::listGroup(IDS_LABEL_GROUP_1, m_Group1))
        .Raw(gbalstep::listGroup(IDS_LABEL_GROUP_2, m_Group2))
        .Value(IDS_LABEL_DB_SETTING, m_fDbSetting, "dB");
    listing.Raw(m_Limits.List(kDecibelLimitModes, *this));
}
