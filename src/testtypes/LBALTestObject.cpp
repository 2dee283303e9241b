#include "LBALTestObject.h"

#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CLBALTestObject, "LBAL")

namespace {
constexpr int kFirstPair = 157; // voltage, frequency, limits, deviations, user offset
constexpr int kLimitPair = kFirstPair + 2;
constexpr int kDeviationPair = kFirstPair + 3;
constexpr int kUserOffsetPair = kFirstPair + 4;
} // namespace

CLBALTestObject::CLBALTestObject()
{
    // A valid letter from the start, so a new step writes and lists a defined line.
    m_cIntegration = 'M';
}

void CLBALTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strTerminalA, m_strTerminalB, m_strTerminalE, m_strTerminalC, m_strTerminalD};
}

void CLBALTestObject::GetSourceTerminals(CStringArray &out) const
{
    out = {m_strTerminalA, m_strTerminalB};
}

void CLBALTestObject::WriteLine(std::string &line) const
{
    CTestLine l("LBAL", std::string{m_Limits.m_cMode, m_cUserOffsetMode});
    WriteSignal(l);
    l.Text(m_strTerminalA)
        .Text(m_strTerminalB)
        .Text(m_strTerminalE)
        .Text(m_strTerminalC)
        .Text(m_strTerminalD)
        .Raw(WriteUserOffset(true));
    m_Limits.Write(kDecibelLimitModes, l);
    line = l.End();
}

bool CLBALTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "LBAL";
    std::string code;
    // A one-letter code is the line from before the user offset.
    if (!ReadVersionedCode(line, 1, code))
        return false;
    const bool withOffset = code.size() == 2;
    m_Limits.m_cMode = code[0];
    if (!m_Limits.Accepts(kDecibelLimitModes))
        return false;

    CLineFields fields;
    if (!fields.Scan(line,
                     "LBAL, %*[^,\t ], ",
                     std::string(kSignalKinds) + "ttttt" + (withOffset ? "e" : "")
                         + m_Limits.FieldKinds(kDecibelLimitModes)))
        return false;
    if (!ReadSignal(fields))
        return false;
    m_strTerminalA = fields.Text();
    m_strTerminalB = fields.Text();
    m_strTerminalE = fields.Text();
    m_strTerminalC = fields.Text();
    m_strTerminalD = fields.Text();
    ParseUserOffset(withOffset ? fields.Text() : std::string());
    m_Limits.Read(kDecibelLimitModes, fields);
    return true;
}

bool CLBALTestObject::CheckLimits(const CTestContainer *c) const
{
    return SignalInRange(c, kFirstPair) && range::UserOffsetInPair(*this, c, kUserOffsetPair)
           && m_Limits.InRange(kDecibelLimitModes, c, kLimitPair, kDeviationPair);
}

void CLBALTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(*this, index, 61310);
    ListSignal(listing);
    listing.Texts(61291, m_strTerminalA, 61292, m_strTerminalB)
        .Raw("\t" + LoadString(61311) + ": " + m_strTerminalE + "\n")
        .Texts(61293, m_strTerminalC, 61294, m_strTerminalD)
        .UserOffset("dB");
    listing.Raw(m_Limits.List(kDecibelLimitModes, *this));
    out = listing.Str();
}
