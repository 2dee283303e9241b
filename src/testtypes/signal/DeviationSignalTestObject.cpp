/*
 * Shared logic for the ILOS, LBAL and PHAS steps. Each subclass supplies a DeviationSignalType and
 * hooks for its own fields. The base writes, reads, checks and lists the signal, those fields, the
 * user offset and the deviation limits in one fixed order. The type's modes table decides which
 * limit letters are accepted and which fields follow.
 */
#include "DeviationSignalTestObject.h"

#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

CDeviationSignalTestObject::CDeviationSignalTestObject(const DeviationSignalType &type)
    : m_type(&type)
{
    // A valid letter from the start, so a new step writes and lists a defined line.
    m_cIntegration = 'M';
}

void CDeviationSignalTestObject::WriteLine(std::string &line) const
{
    CTestLine l(Type().keyword, std::string{m_Limits.m_cMode, m_cUserOffsetMode});
    WriteSignal(l);
    WriteOwn(l);
    l.Raw(WriteUserOffset(true));
    m_Limits.Write(*Type().modes, l);
    line = l.End();
}

bool CDeviationSignalTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = Type().keyword;
    std::string code;
    // A one-letter code is the line from before the user offset.
    if (!ReadVersionedCode(line, 1, code))
        return false;
    const bool withOffset = code.size() == 2;
    // The first code letter becomes the limit mode and is checked against the type's modes before
    // any field is scanned.
    m_Limits.m_cMode = code[0];
    if (!m_Limits.Accepts(*Type().modes))
        return false;

    CLineFields fields;
    if (!fields.Scan(line,
                     CLineFields::Head(Type().keyword),
                     std::string(kSignalKinds) + Type().kinds + (withOffset ? "e" : "")
                         + m_Limits.FieldKinds(*Type().modes)))
        return false;
    if (!ReadSignal(fields))
        return false;
    ReadOwn(fields);
    ParseUserOffset(withOffset ? fields.Text() : std::string());
    m_Limits.Read(*Type().modes, fields);
    return true;
}

bool CDeviationSignalTestObject::CheckLimits(const CTestContainer *c) const
{
    // Pairs run from firstPair: voltage, frequency, the own pairs, limits, deviations, user
    // offset. With firstPair 20, ILOS (one own pair) checks its resistances at 22, limits at 23,
    // deviations at 24 and the offset at 25. LBAL (no own pairs) puts its limits at 22.
    const int ownPair = Type().firstPair + 2;
    const int limitPair = ownPair + Type().ownPairs;
    return SignalInRange(c, Type().firstPair) && OwnInRange(c, ownPair)
           && m_Limits.InRange(*Type().modes, c, limitPair, limitPair + 1)
           && range::UserOffsetInPair(*this, c, limitPair + 2);
}

void CDeviationSignalTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(out, *this, index, Type().title);
    ListSignal(listing);
    ListOwn(listing);
    listing.UserOffset(Type().modes->unit).Raw(m_Limits.List(*Type().modes, *this));
}
