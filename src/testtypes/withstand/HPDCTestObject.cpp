/*
 * Describes the HPDC line as tables for CWithstandTestObject: line field order, range checks and
 * listing lines. They are bound in kType with the HPDC row's title and a user offset in amperes,
 * and the older line version is also read. Pairs run voltage at firstPair, first time +1, second
 * time +2, current limit +3 and user offset +4.
 */
#include "HPDCTestObject.h"

#include "KeywordTable.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CHPDCTestObject, "HPDC")

namespace hpdcstep {
using T = CHPDCTestObject;
using F = CWithstandTestObject::LineField;
using R = CWithstandTestObject::RangeItem;
using L = CWithstandTestObject::ListingLine;

constexpr auto kVoltage = T::Member(&T::m_fVoltage);
constexpr auto kFirstTime = T::Member(&T::m_fFirstTime);
constexpr auto kSecondTime = T::Member(&T::m_fSecondTime);
constexpr auto kCurrentLimit = T::Member(&T::m_fCurrentLimit);

// The line order is voltage, two times, high list, low list, user offset, current limit.
constexpr F kLine[] = {
    {F::Value, kVoltage},
    {F::Value, kFirstTime},
    {F::Value, kSecondTime},
    {F::HighList},
    {F::LowList},
    {F::UserOffset},
    {F::Value, kCurrentLimit},
};

// The user offset at +4 is checked before the current limit at +3, following the line order.
constexpr R kChecks[] = {
    {R::Value, CKeywordTable::Row("HPDC").firstPair, kVoltage},
    {R::Value, CKeywordTable::Row("HPDC").firstPair + 1, kFirstTime},
    {R::Value, CKeywordTable::Row("HPDC").firstPair + 2, kSecondTime},
    {R::UserOffset, CKeywordTable::Row("HPDC").firstPair + 4},
    {R::Value, CKeywordTable::Row("HPDC").firstPair + 3, kCurrentLimit},
};

// The second time is listed under the dwell-time label.
constexpr L kListing[] = {
    {L::Value, IDS_LABEL_TEST_VOLTAGE, kVoltage, {"V"}},
    {L::Value, IDS_LABEL_TEST_TIME, kFirstTime, {"s"}},
    {L::Value, IDS_LABEL_DWELL_TIME, kSecondTime, {"s"}},
    {L::UserOffset},
    {L::Terminals},
    {L::Value, IDS_LABEL_CURRENT_LIMIT, kCurrentLimit, {"A"}},
};

// readsOlderVersion is set, and the user offset is in amperes.
constexpr WithstandType kType = {
    .title = CKeywordTable::Row("HPDC").title,
    .readsOlderVersion = true,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = {"A"},
};
} // namespace hpdcstep

CHPDCTestObject::CHPDCTestObject()
    : CWithstandTestObject(hpdcstep::kType)
{}
