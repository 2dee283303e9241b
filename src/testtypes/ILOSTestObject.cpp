#include "ILOSTestObject.h"

#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CILOSTestObject, "ILOS")

namespace {
// Voltage, frequency, resistances, limits, deviations, user offset.
constexpr int kFirstPair = 151;
constexpr int kResistancePair = kFirstPair + 2;
constexpr int kLimitPair = kFirstPair + 3;
constexpr int kDeviationPair = kFirstPair + 4;
constexpr int kUserOffsetPair = kFirstPair + 5;
} // namespace

CILOSTestObject::CILOSTestObject()
{
    // A valid letter from the start, so a new step writes and lists a defined line.
    m_cIntegration = 'M';
}

void CILOSTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strTerminalA, m_strTerminalB, m_strTerminalC, m_strTerminalD};
}

void CILOSTestObject::WriteLine(std::string &line) const
{
    CTestLine l("ILOS", std::string{m_Limits.m_cMode, m_cUserOffsetMode});
    WriteSignal(l);
    l.Text(m_strTerminalA)
        .Text(m_strTerminalB)
        .Text(m_strTerminalC)
        .Text(m_strTerminalD)
        .Eng(m_fFirstResistance)
        .Eng(m_fSecondResistance)
        .Raw(WriteUserOffset(true));
    m_Limits.Write(kDecibelLimitModes, l);
    line = l.End();
}

bool CILOSTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "ILOS";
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
                     "ILOS, %*[^,\t ], ",
                     std::string(kSignalKinds) + "ttttee" + (withOffset ? "e" : "")
                         + m_Limits.FieldKinds(kDecibelLimitModes)))
        return false;
    if (!ReadSignal(fields))
        return false;
    m_strTerminalA = fields.Text();
    m_strTerminalB = fields.Text();
    m_strTerminalC = fields.Text();
    m_strTerminalD = fields.Text();
    m_fFirstResistance = fields.Eng();
    m_fSecondResistance = fields.Eng();
    ParseUserOffset(withOffset ? fields.Text() : std::string());
    m_Limits.Read(kDecibelLimitModes, fields);
    return true;
}

bool CILOSTestObject::CheckLimits(const CTestContainer *c) const
{
    return SignalInRange(c, kFirstPair) && range::UserOffsetInPair(*this, c, kUserOffsetPair)
           && range::InPair(c, kResistancePair, m_fFirstResistance)
           && range::InPair(c, kResistancePair, m_fSecondResistance)
           && m_Limits.InRange(kDecibelLimitModes, c, kLimitPair, kDeviationPair);
}

void CILOSTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(*this, index, 61290);
    ListSignal(listing);
    listing.Texts(61291, m_strTerminalA, 61292, m_strTerminalB)
        .Texts(61293, m_strTerminalC, 61294, m_strTerminalD)
        .Raw("\t" + LoadString(61295) + ": " + listing.ValueText(m_fFirstResistance) + "Ohms\t"
             + LoadString(61296) + ": " + listing.ValueText(m_fSecondResistance) + LoadString(61345)
             + "\n")
        .UserOffset("dB");
    listing.Raw(m_Limits.List(kDecibelLimitModes, *this));
    out = listing.Str();
}
