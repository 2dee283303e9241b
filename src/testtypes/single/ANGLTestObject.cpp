/*
 * Reads and writes the ANGL line, checks its values against the keyword table's ranges and builds
 * its listing. The three-letter code carries the drive, the limit mode and the user offset mode.
 * The fields follow as level, frequency, integration letter, high and low terminal, user offset,
 * then whatever the angle limit modes write. ReadLine sets the members that WriteLine, CheckLimits
 * and GetListing later read, and CheckLimits picks its level pair from the drive letter.
 */
#include "ANGLTestObject.h"

#include "KeywordTable.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CANGLTestObject, "ANGL")

namespace anglstep {
// Voltage level, current level, frequency, limits, deviations, user offset.
constexpr int kFirstPair = CKeywordTable::Row("ANGL").firstPair;
constexpr int kCurrentPair = kFirstPair + 1;
constexpr int kFrequencyPair = kFirstPair + 2;
constexpr int kLimitPair = kFirstPair + 3;
constexpr int kDeviationPair = kFirstPair + 4;
constexpr int kUserOffsetPair = kFirstPair + 5;
} // namespace anglstep

void CANGLTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

void CANGLTestObject::WriteLine(std::string &line) const
{
    CTestLine l("ANGL", std::string{m_cDrive, m_Limits.m_cMode, m_cUserOffsetMode});
    l.Eng(m_fLevel)
        .Eng(m_fFrequency)
        .Letter(m_cIntegration)
        .Text(m_strHighTerminal)
        .Text(m_strLowTerminal)
        .Raw(WriteUserOffset(true));
    m_Limits.Write(kAngleLimitModes, l);
    line = l.End();
}

bool CANGLTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "ANGL";
    std::string code;
    // A two-letter code is the line from before the user offset.
    if (!ReadVersionedCode(line, 2, code))
        return false;
    const bool withOffset = code.size() == 3;
    if (code[0] != 'V' && code[0] != 'C')
        return false;
    // The mode is stored before Accepts because Accepts judges the stored letter, so it stays
    // changed when the line is then refused.
    m_Limits.m_cMode = code[1];
    if (!m_Limits.Accepts(kAngleLimitModes))
        return false;

    CLineFields fields;
    // For a three-letter code the kinds run "eectte" plus the limit kinds, because only such lines
    // have the offset field.
    if (!fields.Scan(line,
                     "ANGL, %*[^,\t ], ",
                     std::string("eectt") + (withOffset ? "e" : "")
                         + m_Limits.FieldKinds(kAngleLimitModes)))
        return false;
    const float level = fields.Eng();
    const float frequency = fields.Eng();
    const char integration = fields.Letter();
    if (!IsIntegrationLetter(integration))
        return false;
    // The drive, level, frequency and integration are stored only after every check has passed, so
    // a refused line leaves them as they were.
    m_cDrive = code[0];
    m_fLevel = level;
    m_fFrequency = frequency;
    m_cIntegration = integration;
    m_strHighTerminal = fields.Text();
    m_strLowTerminal = fields.Text();
    ParseUserOffset(withOffset ? fields.Text() : std::string());
    m_Limits.Read(kAngleLimitModes, fields);
    return true;
}

bool CANGLTestObject::CheckLimits(const CTestContainer *c) const
{
    // A voltage drive checks the level against the first pair and a current drive against the pair
    // after it, and every check must pass.
    return range::InPair(
               c, m_cDrive == 'V' ? anglstep::kFirstPair : anglstep::kCurrentPair, m_fLevel)
           && range::InPair(c, anglstep::kFrequencyPair, m_fFrequency)
           && range::UserOffsetInPair(*this, c, anglstep::kUserOffsetPair)
           && m_Limits.InRange(kAngleLimitModes, c, anglstep::kLimitPair, anglstep::kDeviationPair);
}

void CANGLTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(out, *this, index, CKeywordTable::Row("ANGL").title);
    if (m_cDrive == 'V')
        listing.Value(IDS_LABEL_TEST_VOLTAGE, m_fLevel, "V");
    else
        listing.Value(IDS_LABEL_TEST_CURRENT, m_fLevel, "A");
    listing.Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz")
        .Integration(m_cIntegration)
        .Texts(IDS_LABEL_HIGH_TERMINAL, m_strHighTerminal, IDS_LABEL_LOW_TERMINAL, m_strLowTerminal)
        .UserOffset(kAngleLimitModes.unit);
    listing.Raw(m_Limits.List(kAngleLimitModes, *this));
}
