/*
 * Describes the ACRT line as constant tables that CWithstandTestObject walks. kLine gives the
 * field order for reading and writing, kChecks the tester-range pair of each value, kListing the
 * listing lines. kType ties them to the ACRT row's title and a user offset in volts. Pairs run
 * voltage, frequency, time and current limit from firstPair to +3, with the offset at +4.
 */
#include "ACRTTestObject.h"

#include "KeywordTable.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CACRTTestObject, "ACRT")

namespace acrtstep {
using T = CACRTTestObject;
using F = CWithstandTestObject::LineField;
using R = CWithstandTestObject::RangeItem;
using L = CWithstandTestObject::ListingLine;

// These member handles let the three tables name the same fields of the object.
constexpr auto kVoltage = T::Member(&T::m_fVoltage);
constexpr auto kFrequency = T::Member(&T::m_fFrequency);
constexpr auto kTime = T::Member(&T::m_fTime);
constexpr auto kCurrentLimit = T::Member(&T::m_fCurrentLimit);

// The line order is voltage, frequency, time, high list, low list, user offset, current limit.
constexpr F kLine[] = {
    {F::Value, kVoltage},
    {F::Value, kFrequency},
    {F::Value, kTime},
    // Read from right after its comma, so a blank before the list stays part of it.
    {.kind = F::HighList, .keepsLeadingBlank = true},
    {F::LowList},
    {F::UserOffset},
    {F::Value, kCurrentLimit},
};

// The user offset is checked before the current limit even though its pair, +4, comes after the
// current limit's +3.
constexpr R kChecks[] = {
    {R::Value, CKeywordTable::Row("ACRT").firstPair, kVoltage},
    {R::Value, CKeywordTable::Row("ACRT").firstPair + 1, kFrequency},
    {R::Value, CKeywordTable::Row("ACRT").firstPair + 2, kTime},
    {R::UserOffset, CKeywordTable::Row("ACRT").firstPair + 4},
    {R::Value, CKeywordTable::Row("ACRT").firstPair + 3, kCurrentLimit},
};

// The listing shows the user offset before the terminals and ends with the current limit in
// amperes.
constexpr L kListing[] = {
    {L::Value, IDS_LABEL_TEST_VOLTAGE, kVoltage, {"V"}},
    {L::Value, IDS_LABEL_FREQUENCY, kFrequency, {"Hz"}},
    {L::Value, IDS_LABEL_TEST_TIME, kTime, {"s"}},
    {L::UserOffset},
    {L::Terminals},
    {L::Value, IDS_LABEL_CURRENT_LIMIT, kCurrentLimit, {"A"}},
};

// This type does not read the older line version.
constexpr WithstandType kType = {
    .title = CKeywordTable::Row("ACRT").title,
    .readsOlderVersion = false,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = {"V"},
};
} // namespace acrtstep

CACRTTestObject::CACRTTestObject()
    : CWithstandTestObject(acrtstep::kType)
{}
