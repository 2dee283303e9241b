/*
 * Describes the HPAC line as tables for CWithstandTestObject: line field order, range checks and
 * listing lines. They are bound in kType with the HPAC row's title and a user offset in amperes.
 * This type also reads the older line version. Pairs run voltage at firstPair, frequency +1, first
 * time +2, second time +3, current limit +4 and user offset +5. The second time is listed with the
 * dwell-time label.
 */
#include "HPACTestObject.h"

#include "KeywordTable.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CHPACTestObject, "HPAC")

namespace hpacstep {
using T = CHPACTestObject;
using F = CWithstandTestObject::LineField;
using R = CWithstandTestObject::RangeItem;
using L = CWithstandTestObject::ListingLine;

constexpr auto kVoltage = T::Member(&T::m_fVoltage);
constexpr auto kFrequency = T::Member(&T::m_fFrequency);
constexpr auto kFirstTime = T::Member(&T::m_fFirstTime);
constexpr auto kSecondTime = T::Member(&T::m_fSecondTime);
constexpr auto kCurrentLimit = T::Member(&T::m_fCurrentLimit);

// The line order is voltage, frequency, two times, high list, low list, user offset, current
// limit.
constexpr F kLine[] = {
    {F::Value, kVoltage},
    {F::Value, kFrequency},
    {F::Value, kFirstTime},
    {F::Value, kSecondTime},
    {F::HighList},
    {F::LowList},
    {F::UserOffset},
    {F::Value, kCurrentLimit},
};

// The user offset at +5 is checked before the current limit at +4, following the line order.
constexpr R kChecks[] = {
    {R::Value, CKeywordTable::Row("HPAC").firstPair, kVoltage},
    {R::Value, CKeywordTable::Row("HPAC").firstPair + 1, kFrequency},
    {R::Value, CKeywordTable::Row("HPAC").firstPair + 2, kFirstTime},
    {R::Value, CKeywordTable::Row("HPAC").firstPair + 3, kSecondTime},
    {R::UserOffset, CKeywordTable::Row("HPAC").firstPair + 5},
    {R::Value, CKeywordTable::Row("HPAC").firstPair + 4, kCurrentLimit},
};

// The first time is labelled test time and the second dwell time, both in seconds.
constexpr L kListing[] = {
    {L::Value, IDS_LABEL_TEST_VOLTAGE, kVoltage, {"V"}},
    {L::Value, IDS_LABEL_FREQUENCY, kFrequency, {"Hz"}},
    {L::Value, IDS_LABEL_TEST_TIME, kFirstTime, {"s"}},
    {L::Value, IDS_LABEL_DWELL_TIME, kSecondTime, {"s"}},
    {L::UserOffset},
    {L::Terminals},
    {L::Value, IDS_LABEL_CURRENT_LIMIT, kCurrentLimit, {"A"}},
};

// readsOlderVersion is set, so the base reader also accepts the older line version; the user
// offset is in amperes.
constexpr WithstandType kType = {
    .title = CKeywordTable::Row("HPAC").title,
    .readsOlderVersion = true,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = {"A"},
};
} // namespace hpacstep

CHPACTestObject::CHPACTestObject()
    : CWithstandTestObject(hpacstep::kType)
{}
