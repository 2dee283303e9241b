/*
 * Describes the DCVB line as tables for CWithstandTestObject. The line carries current and time,
 * the terminal lists, the user offset and limits in volts judged by m_cLimitMode. The limits take
 * the row's first pair, time +1, current +2 and the offset +3. kLimits binds the mode, limit,
 * nominal and tolerance members in the order the limit handling reads them.
 */
#include "DCVBTestObject.h"

#include "KeywordTable.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CDCVBTestObject, "DCVB")

namespace dcvbstep {
using T = CDCVBTestObject;
using F = CWithstandTestObject::LineField;
using R = CWithstandTestObject::RangeItem;
using L = CWithstandTestObject::ListingLine;

constexpr auto kCurrent = T::Member(&T::m_fCurrent);
constexpr auto kTime = T::Member(&T::m_fTime);

constexpr F kLine[] = {
    {F::Value, kCurrent},
    {F::Value, kTime},
    {F::HighList},
    {F::LowList},
    {F::UserOffset},
    {F::Limits},
};

// The current is checked first even though its pair is +2, because the limits hold firstPair.
constexpr R kChecks[] = {
    {R::Value, CKeywordTable::Row("DCVB").firstPair + 2, kCurrent},
    {R::Value, CKeywordTable::Row("DCVB").firstPair + 1, kTime},
    {R::UserOffset, CKeywordTable::Row("DCVB").firstPair + 3},
    {R::Limits, CKeywordTable::Row("DCVB").firstPair},
};

constexpr L kListing[] = {
    {L::Value, IDS_LABEL_TEST_CURRENT, kCurrent, {"A"}},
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

// With .limits set, the Limits entries in the line, checks and listing have members to work on.
constexpr WithstandType kType = {
    .title = CKeywordTable::Row("DCVB").title,
    .readsOlderVersion = false,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = {"V"},
    .limits = kLimits,
};
} // namespace dcvbstep

CDCVBTestObject::CDCVBTestObject()
    : CWithstandTestObject(dcvbstep::kType)
{}
