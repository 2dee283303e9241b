/*
 * Reads and writes the ACRT program line, checks its values against the container's range pairs,
 * and builds its listing text. ReadLine takes a two-letter code whose second letter is the
 * user-offset mode, then scans eight fields. WriteLine writes the same fields back in the same
 * order through CTestLine. GetListing gives an empty text while the keyword is empty.
 */
#include "ACRTTestObject.h"

#include "FieldScanner.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CACRTTestObject, "ACRT")

namespace {
// The first conversion skips the code field. The widths cap values and the offset at 8 characters
// and each terminal list at 140. The closing %10s must also match for ScanFields to reach 8.
constexpr const char *kFormat = "ACRT, %*[^,\t ], %8[^ \t,], %8[^ \t,], %8[^ \t,],%140[^,], "
                                "%140[^,], %8[^ \t,], %8[^ \t,], %10s";
// The pairs follow on from here: +0 voltage, +1 frequency, +2 time, +3 current limit, +4 user
// offset.
constexpr int kFirstPair = 88;
} // namespace

void CACRTTestObject::GetTerminals(CStringArray &out) const
{
    out = m_arHighTerminals;
    out.insert(out.end(), m_arLowTerminals.begin(), m_arLowTerminals.end());
}

void CACRTTestObject::WriteLine(std::string &line) const
{
    // The code is "X" followed by the offset mode, which gives the two-letter code that ReadLine
    // requires.
    line = CTestLine("ACRT", std::string("X") + m_cUserOffsetMode)
               .Eng(m_fVoltage)
               .Eng(m_fFrequency)
               .Eng(m_fTime)
               .Terminals(m_arHighTerminals)
               .Terminals(m_arLowTerminals)
               .Raw(WriteUserOffset(true))
               .Eng(m_fCurrentLimit)
               .End();
}

bool CACRTTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "ACRT";
    const std::string code = ReadCode(line);
    if (code.size() != 2)
        return false;
    m_cUserOffsetMode = code[1];

    std::string voltage, frequency, time, high, low, offset, limit, stars;
    // A short line is refused before the terminals and values change, though the keyword and
    // offset mode are already set.
    if (ScanFields(
            line, kFormat, {&voltage, &frequency, &time, &high, &low, &offset, &limit, &stars})
        != 8)
        return false;
    ParseTerminalList(m_arHighTerminals, high);
    ParseTerminalList(m_arLowTerminals, low);
    m_fVoltage = EngValue(voltage);
    m_fFrequency = EngValue(frequency);
    m_fTime = EngValue(time);
    m_fCurrentLimit = EngValue(limit);
    ParseUserOffset(offset);
    return true;
}

bool CACRTTestObject::CheckLimits(const CTestContainer *c) const
{
    // The first value out of range ends the check. The current limit alone uses the widened pair
    // check.
    return range::InPair(c, kFirstPair, m_fVoltage)
           && range::InPair(c, kFirstPair + 1, m_fFrequency)
           && range::InPair(c, kFirstPair + 2, m_fTime)
           && range::UserOffsetInPair(*this, c, kFirstPair + 4)
           && range::InPairWidened(c, kFirstPair + 3, m_fCurrentLimit);
}

void CACRTTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    out = CTestListing(*this, index, 61396)
              .Value(61245, m_fVoltage, "V")
              .Value(61247, m_fFrequency, "Hz")
              .Value(61285, m_fTime, "s")
              .UserOffset("V")
              .Terminals(m_arHighTerminals, m_arLowTerminals)
              .Value(61288, m_fCurrentLimit, "A")
              .Str();
}
