/*
 * Describes the ACVB line as tables for CWithstandTestObject: line fields, range checks, listing
 * lines, and the members that hold the limits. The line carries current, frequency and time, the
 * terminal lists and user offset, then limits whose mode comes from m_cLimitMode. The limits take
 * the row's first pair, frequency +1, time +2, current +3 and the offset +4. The user offset is in
 * volts.
 */
#include "ACVBTestObject.h"

#include "KeywordTable.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CACVBTestObject, "ACVB")

namespace acvbstep {
using T = CACVBTestObject;
using F = CWithstandTestObject::LineField;
using R = CWithstandTestObject::RangeItem;
using L = CWithstandTestObject::ListingLine;

// These member handles let the tables and kLimits name the same fields of the object.
constexpr auto kCurrent = T::Member(&T::m_fCurrent);
constexpr auto kFrequency = T::Member(&T::m_fFrequency);
constexpr auto kTime = T::Member(&T::m_fTime);

constexpr F kLine[] = {
    {F::Value, kCurrent},
    {F::Value, kFrequency},
    {F::Value, kTime},
    {F::HighList},
    {F::LowList},
    {F::UserOffset},
    {F::Limits},
};

// The first check is the current at pair +3, because the limits hold the row's first pair.
constexpr R kChecks[] = {
    {R::Value, CKeywordTable::Row("ACVB").firstPair + 3, kCurrent},
    {R::Value, CKeywordTable::Row("ACVB").firstPair + 1, kFrequency},
    {R::Value, CKeywordTable::Row("ACVB").firstPair + 2, kTime},
    {R::UserOffset, CKeywordTable::Row("ACVB").firstPair + 4},
    {R::Limits, CKeywordTable::Row("ACVB").firstPair},
};

constexpr L kListing[] = {
    {L::Value, IDS_LABEL_TEST_CURRENT, kCurrent, {"A"}},
    {L::Value, IDS_LABEL_FREQUENCY, kFrequency, {"Hz"}},
    {L::Value, IDS_LABEL_TEST_TIME, kTime, {"s"}},
    {L::UserOffset},
    {L::Terminals},
    {L::Limits},
};

// These are the mode letter, lower and upper limit, nominal, and minus and plus tolerance, in that
// order.
constexpr CWithstandTestObject::LimitMembers kLimits = {
    T::Member(&T::m_cLimitMode),
    T::Member(&T::m_fLowerLimit),
    T::Member(&T::m_fUpperLimit),
    T::Member(&T::m_fNominal),
    T::Member(&T::m_fMinusTolerance),
    T::Member(&T::m_fPlusTolerance),
};

// With .limits set, the Limits entries of the line, checks and listing have members to work on.
constexpr WithstandType kType = {
    .title = CKeywordTable::Row("ACVB").title,
    .readsOlderVersion = false,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = {"V"},
    .limits = kLimits,
};
} // namespace acvbstep

CACVBTestObject::CACVBTestObject()
    : CWithstandTestObject(acvbstep::kType)
{}
