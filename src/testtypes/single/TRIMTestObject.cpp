/*
 * Handles the trim step, which has no parameters: it always writes the same fixed line, lists only
 * its number and title, and accepts any line it reads.
 */
#include "TRIMTestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"

IMPLEMENT_TESTOBJECT(CTRIMTestObject, "TRIM")

namespace {}

void CTRIMTestObject::WriteLine(std::string &line) const
{
    line = "TRIM, X, **********";
}

void CTRIMTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    // The index is zero-based, so index 0 is listed as "1.", a tab and the title.
    out = std::to_string(index + 1) + ".\t" + LoadString(CKeywordTable::Row("TRIM").title) + "\n";
}

bool CTRIMTestObject::ReadLine(const std::string &)
{
    m_strKeyword = "TRIM";
    return true;
}
