#include "PHASTestObject.h"

#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CPHASTestObject, "PHAS")

namespace {
constexpr int kFirstPair = 176; // voltage, frequency, limits, deviations, user offset
constexpr int kLimitPair = kFirstPair + 2;
constexpr int kDeviationPair = kFirstPair + 3;
constexpr int kUserOffsetPair = kFirstPair + 4;
} // namespace

CPHASTestObject::CPHASTestObject()
{
    // A valid letter from the start, so a new step writes and lists a defined line.
    m_cIntegration = 'M';
}

void CPHASTestObject::GetTerminals(CStringArray &out) const
{
    out.assign(m_strTerminals.begin(), m_strTerminals.end());
}

void CPHASTestObject::GetSourceTerminals(CStringArray &out) const
{
    out = {m_strTerminals[0], m_strTerminals[1]};
}

void CPHASTestObject::WriteLine(std::string &line) const
{
    CTestLine l("PHAS", std::string{m_Limits.m_cMode, m_cUserOffsetMode});
    WriteSignal(l);
    for (const std::string &terminal : m_strTerminals)
        l.Text(terminal);
    l.Raw(WriteUserOffset(true));
    m_Limits.Write(kAngleLimitModes, l);
    line = l.End();
}

bool CPHASTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "PHAS";
    std::string code;
    // A one-letter code is the line from before the user offset.
    if (!ReadVersionedCode(line, 1, code))
        return false;
    const bool withOffset = code.size() == 2;
    m_Limits.m_cMode = code[0];
    if (!m_Limits.Accepts(kAngleLimitModes))
        return false;

    CLineFields fields;
    if (!fields.Scan(line,
                     "PHAS, %*[^,\t ], ",
                     std::string(kSignalKinds) + "tttttt" + (withOffset ? "e" : "")
                         + m_Limits.FieldKinds(kAngleLimitModes)))
        return false;
    if (!ReadSignal(fields))
        return false;
    for (std::string &terminal : m_strTerminals)
        terminal = fields.Text();
    ParseUserOffset(withOffset ? fields.Text() : std::string());
    m_Limits.Read(kAngleLimitModes, fields);
    return true;
}

bool CPHASTestObject::CheckLimits(const CTestContainer *c) const
{
    return SignalInRange(c, kFirstPair) && range::UserOffsetInPair(*this, c, kUserOffsetPair)
           && m_Limits.InRange(kAngleLimitModes, c, kLimitPair, kDeviationPair);
}

void CPHASTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(*this, index, 61340);
    ListSignal(listing);
    listing.TerminalPairs({61277, 61280, 61315, 61313, 61316, 61314},
                          CStringArray(m_strTerminals.begin(), m_strTerminals.end()));
    listing.UserOffset(kAngleLimitModes.unit);
    listing.Raw(m_Limits.List(kAngleLimitModes, *this));
    out = listing.Str();
}
