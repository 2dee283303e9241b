/*
 * Turns the CTY line into one start and finish terminal name per winding plus a resistance limit,
 * and back. It also checks that limit against the keyword table's single pair and lists it. The
 * winding count heads the line, the winding fields follow it one per comma, and the resistance
 * comes last.
 */
#include "CTYTestObject.h"

#include "EngNumber.h"
#include "FieldScanner.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "PercentValue.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CCTYTestObject, "CTY")

namespace ctystep {
constexpr int kPair = CKeywordTable::Row("CTY").firstPair;
} // namespace ctystep

void CCTYTestObject::GetTerminals(CStringArray &out) const
{
    out.clear();
    for (size_t i = 0; i < m_arStartNames.size(); ++i) {
        out.push_back(m_arStartNames[i]);
        if (i < m_arFinishNames.size())
            out.push_back(m_arFinishNames[i]);
    }
}

void CCTYTestObject::WriteLine(std::string &line) const
{
    // The winding count is written in the percent form, "03.00" for three.
    line = "CTY, X, " + CPercentValue(static_cast<float>(m_arStartNames.size())).GetText() + ", ";
    for (size_t i = 0; i < m_arStartNames.size(); ++i) {
        const std::string finish = i < m_arFinishNames.size() ? m_arFinishNames[i] : std::string();
        line += m_arStartNames[i] + " " + finish + ", ";
    }
    line += CEngNumber(m_fValue).GetText() + ", **********";
}

bool CCTYTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "CTY";
    m_arStartNames.clear();
    m_arFinishNames.clear();

    int count = 0;
    // %d reads the count from the percent form up to its point, so "03.00" gives 3.
    if (ScanFields(line, "CTY, X, %d", {&count}) != 1)
        return false;

    size_t pos = 0;
    // The third comma ends the count field, so pos lands at the start of the first winding field.
    for (int comma = 0; comma < 3; ++comma) {
        pos = line.find(',', pos);
        if (pos == std::string::npos)
            return false;
        ++pos;
    }

    for (int i = 0; i < count; ++i) {
        std::string start, finish;
        // Each winding field holds a start name and a finish name of up to 7 characters, separated
        // by blanks. A field that lacks either refuses the line.
        if (ScanFields(std::string_view(line).substr(pos), " %7[^ ] %7[^ ,] ,", {&start, &finish})
            != 2)
            return false;
        // The next comma at or after pos closes the field just scanned.
        const size_t comma = line.find(',', pos);
        if (comma == std::string::npos)
            return false;
        m_arStartNames.push_back(start);
        m_arFinishNames.push_back(finish);
        pos = comma + 1;
    }

    // A missing value reads as 0.
    std::string value;
    ScanFields(std::string_view(line).substr(pos), " %8[^ \t,]", {&value});
    m_fValue = EngValue(value);
    return true;
}

bool CCTYTestObject::CheckLimits(const CTestContainer *c) const
{
    return range::InPair(c, ctystep::kPair, m_fValue);
}

void CCTYTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(out, *this, index, CKeywordTable::Row("CTY").title);
    listing.Raw("\t" + LoadString(IDS_LABEL_RESISTANCE_LIMIT) + ": " + listing.ValueText(m_fValue)
                + LoadString(IDS_UNIT_OHM) + "\n");
}
