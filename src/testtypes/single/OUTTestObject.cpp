/*
 * Holds the on or off state of six outputs, turns it to and from the OUT line as two hex digits of
 * GetMask's value, and lists each output's state.
 */
#include "OUTTestObject.h"

#include "CLocale.h"
#include "FieldScanner.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(COUTTestObject, "OUT")

namespace {} // namespace

int COUTTestObject::GetMask() const
{
    int mask = 0;
    for (int i = 0; i < kOutputs; ++i)
        mask |= (m_nOutput[i] ? 1 : 0) << i;
    return mask;
}

void COUTTestObject::WriteLine(std::string &line) const
{
    line = "OUT, X, " + clocale::format("%02X", GetMask()) + ", **********";
}

bool COUTTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "OUT";
    // Characters the line does not supply count as '0': those outputs stay off.
    char high = '0';
    char low = '0';
    std::string stars;
    ScanFields(line, "OUT, X, %c%c, %10s", {&high, &low, &stars});

    const int h = static_cast<unsigned char>(high);
    int l = static_cast<unsigned char>(low);
    // The low hex digit gives outputs 0 to 3, and the two low bits of the high character's code,
    // equal to the digit for '0' to '3', give outputs 4 and 5. For "2B", outputs 5, 3, 1 and 0 are
    // on, and GetMask gives 43, written back as "2B".
    l = l < 'A' ? l - 48 : l - 55;
    m_nOutput[4] = h & 1;
    m_nOutput[5] = (h >> 1) & 1;
    for (int bit = 0; bit < 4; ++bit)
        m_nOutput[bit] = (l >> bit) & 1;
    return true;
}

void COUTTestObject::GetListing(int index, std::string &out) const
{
    out = std::to_string(index + 1) + ".\t" + LoadString(CKeywordTable::Row("OUT").title) + "\n";
    out += "\t" + LoadString(IDS_LABEL_OUTPUT) + " :   0     1     2     3     4     5\n";
    out += "\t" + LoadString(IDS_LABEL_STATE) + " :  ";
    for (int i = 0; i < kOutputs; ++i)
        out += SwitchStateCell(m_nOutput[i]);
    out += "\n";
}
