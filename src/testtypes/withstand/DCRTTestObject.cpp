/*
 * Describes the DCRT line as tables for CWithstandTestObject: line field order, tester-range
 * checks and listing lines, bound in kType with the DCRT row's title and a user offset in volts.
 * Pairs run voltage at firstPair, time +1, current limit +2 and user offset +3. No limit members
 * are given, because the line ends with a plain current limit.
 */
#include "DCRTTestObject.h"

#include "KeywordTable.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CDCRTTestObject, "DCRT")

namespace dcrtstep {
using T = CDCRTTestObject;
using F = CWithstandTestObject::LineField;
using R = CWithstandTestObject::RangeItem;
using L = CWithstandTestObject::ListingLine;

constexpr auto kVoltage = T::Member(&T::m_fVoltage);
constexpr auto kTime = T::Member(&T::m_fTime);
constexpr auto kCurrentLimit = T::Member(&T::m_fCurrentLimit);

constexpr F kLine[] = {
    {F::Value, kVoltage},
    {F::Value, kTime},
    {F::HighList},
    {F::LowList},
    {F::UserOffset},
    {F::Value, kCurrentLimit},
};

// The user offset at +3 is checked before the current limit at +2, following the line order.
constexpr R kChecks[] = {
    {R::Value, CKeywordTable::Row("DCRT").firstPair, kVoltage},
    {R::Value, CKeywordTable::Row("DCRT").firstPair + 1, kTime},
    {R::UserOffset, CKeywordTable::Row("DCRT").firstPair + 3},
    {R::Value, CKeywordTable::Row("DCRT").firstPair + 2, kCurrentLimit},
};

// The listing has no frequency line, since this type carries none.
constexpr L kListing[] = {
    {L::Value, IDS_LABEL_TEST_VOLTAGE, kVoltage, {"V"}},
    {L::Value, IDS_LABEL_TEST_TIME, kTime, {"s"}},
    {L::UserOffset},
    {L::Terminals},
    {L::Value, IDS_LABEL_CURRENT_LIMIT, kCurrentLimit, {"A"}},
};

// This type does not read the older line version.
constexpr WithstandType kType = {
    .title = CKeywordTable::Row("DCRT").title,
    .readsOlderVersion = false,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = {"V"},
};
} // namespace dcrtstep

CDCRTTestObject::CDCRTTestObject()
    : CWithstandTestObject(dcrtstep::kType)
{}
