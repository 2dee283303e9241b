#include "RESPTestObject.h"

#include "EngNumber.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CRESPTestObject, "RESP")

namespace respstep {
constexpr int kFirstPair = CKeywordTable::Row("RESP").firstPair;

// Every list entry is followed by a blank. A list without entries is
// written as "*": an empty field would refuse the whole line, and "*" has no
// blank after it, so it reads back as no entries.
constexpr const char *kEmptyList = "*";
} // namespace respstep

int CRESPTestObject::FrequencyCount() const
{
    int n = 0;
    while (n < kMaxFrequencies && m_afFrequencyList[n] > 0.0f)
        ++n;
    return n;
}

void CRESPTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighInputTerminal,
           m_strLowInputTerminal,
           m_strHighOutputTerminal,
           m_strLowOutputTerminal};
}

void CRESPTestObject::GetSourceTerminals(CStringArray &out) const
{
    out = {m_strHighInputTerminal, m_strLowInputTerminal};
}

void CRESPTestObject::WriteLine(std::string &line) const
{
    std::string list;
    for (int k = 0; k < FrequencyCount(); ++k)
        list += CEngNumber(m_afFrequencyList[k]).GetText() + " ";
    if (list.empty())
        list = respstep::kEmptyList;
    line = CTestLine("RESP", std::string("X") + m_cUserOffsetMode)
               .Eng(m_fLevel)
               .Eng(m_fFrequency)
               .Text(list)
               .Letter(m_cIntegration)
               .Terminal(m_strHighInputTerminal)
               .Terminal(m_strLowInputTerminal)
               .Terminal(m_strHighOutputTerminal)
               .Terminal(m_strLowOutputTerminal)
               .Raw(WriteUserOffset(true))
               .Eng(m_fLowerLimit)
               .Eng(m_fUpperLimit)
               .End();
}

bool CRESPTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "RESP";
    // Code: 'X', then the user-offset mode; the older line has the 'X' alone
    // and no user offset.
    std::string code;
    if (!ReadVersionedCode(line, 1, code))
        return false;
    const bool newest = code.size() == 2;
    m_cSetting = code[0];
    if (m_cSetting != 'X')
        return false;

    // Level, frequency, the list (up to its comma, blanks included),
    // integration, four terminals, [user offset,] minimum and maximum, stars.
    const std::string format = CLineFields::Head("RESP") + CLineFields::Conversions("ee")
                               + "%199[^\t,], "
                               + CLineFields::Conversions(newest ? "ctttteee" : "cttttee") + "%10s";
    CLineFields f;
    if (!f.ScanFormat(line, format, newest ? 12 : 11))
        return false;
    m_fLevel = f.Eng();
    m_fFrequency = f.Eng();
    const std::string list = f.Text();
    m_cIntegration = f.Letter();
    m_strHighInputTerminal = f.Terminal();
    m_strLowInputTerminal = f.Terminal();
    m_strHighOutputTerminal = f.Terminal();
    m_strLowOutputTerminal = f.Terminal();
    const std::string offset = newest ? f.Text() : std::string();
    m_fLowerLimit = f.Eng();
    m_fUpperLimit = f.Eng();

    // Each entry ends at a blank; a last piece without one is not taken, and
    // entries past the last one taken keep their values.
    size_t pos = 0;
    for (int k = 0; k < kMaxFrequencies; ++k) {
        const size_t blank = list.find(' ', pos);
        if (blank == std::string::npos)
            break;
        m_afFrequencyList[k] = CEngNumber(list.substr(pos, blank - pos)).GetValue();
        pos = blank + 1;
    }
    ParseUserOffset(offset);
    return IsIntegrationLetter(m_cIntegration);
}

bool CRESPTestObject::CheckLimits(const CTestContainer *c) const
{
    if (!range::InPair(c, respstep::kFirstPair, m_fLevel)
        || !range::InPair(c, respstep::kFirstPair + 1, m_fFrequency)
        || !range::UserOffsetInPair(*this, c, respstep::kFirstPair + 3)
        || !range::InPair(c, respstep::kFirstPair + 2, m_fLowerLimit)
        || !range::InPair(c, respstep::kFirstPair + 2, m_fUpperLimit))
        return false;
    for (int k = 0; k < FrequencyCount(); ++k) {
        if (!range::InPair(c, respstep::kFirstPair + 1, m_afFrequencyList[k]))
            return false;
    }
    return true;
}

void CRESPTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    const int n = FrequencyCount();
    std::string list;
    if (n == 1) {
        list = "\t" + LoadString(IDS_LABEL_SWEEP_FREQUENCY) + ": "
               + CEngNumber(m_afFrequencyList[0]).GetText() + "Hz\n";
    } else {
        list = "\t" + LoadString(IDS_LABEL_SWEEP_FREQUENCIES) + ": ";
        for (int k = 0; k < n; ++k) {
            if (k > 0)
                list += "Hz, ";
            // Five entries to a row.
            if (k == 5 || k == 10 || k == 15)
                list += "\n\t                  ";
            list += CEngNumber(m_afFrequencyList[k]).GetText();
        }
        list += "Hz\n";
    }
    CTestListing(out, *this, index, CKeywordTable::Row("RESP").title)
        .Value(IDS_LABEL_TEST_VOLTAGE, m_fLevel, "V")
        .Value(IDS_LABEL_TEST_FREQUENCY, m_fFrequency, "Hz")
        .Integration(m_cIntegration)
        .Texts(IDS_LABEL_HIGH_INPUT_TERMINAL,
               m_strHighInputTerminal,
               IDS_LABEL_LOW_INPUT_TERMINAL,
               m_strLowInputTerminal)
        .Texts(IDS_LABEL_HIGH_OUTPUT_TERMINAL,
               m_strHighOutputTerminal,
               IDS_LABEL_LOW_OUTPUT_TERMINAL,
               m_strLowOutputTerminal)
        .Raw(list)
        .Values(IDS_LABEL_MINIMUM, m_fLowerLimit, "dB", IDS_LABEL_MAXIMUM, m_fUpperLimit, "dB")
        .UserOffset("dB");
}
