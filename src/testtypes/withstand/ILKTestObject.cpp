/*
 * Describes the ILK line as tables for CWithstandTestObject. The line carries voltage, frequency
 * and an integration letter, then the terminal lists, user offset and current limit. Pairs run
 * voltage at firstPair, frequency +1, current limit +2 and user offset +3. The integration letter
 * has no range check. The listing shows the terminals before the user offset, and the older line
 * version is also read.
 */
#include "ILKTestObject.h"

#include "KeywordTable.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CILKTestObject, "ILK")

namespace ilkstep {
using T = CILKTestObject;
using F = CWithstandTestObject::LineField;
using R = CWithstandTestObject::RangeItem;
using L = CWithstandTestObject::ListingLine;

constexpr auto kVoltage = T::Member(&T::m_fVoltage);
constexpr auto kFrequency = T::Member(&T::m_fFrequency);
constexpr auto kCurrentLimit = T::Member(&T::m_fCurrentLimit);
// A char member, read and written as one letter rather than a number.
constexpr auto kIntegration = T::Member(&T::m_cIntegration);

// The integration field accepts only L, M or S, so a line with another letter there is refused by
// the reader.
constexpr F kLine[] = {
    {F::Value, kVoltage},
    {F::Value, kFrequency},
    {.kind = F::Character, .letter = kIntegration, .accepted = "LMS"},
    {F::HighList},
    {F::LowList},
    {F::UserOffset},
    {F::Value, kCurrentLimit},
};

// The checks follow the pair order, with the user offset last at +3.
constexpr R kChecks[] = {
    {R::Value, CKeywordTable::Row("ILK").firstPair, kVoltage},
    {R::Value, CKeywordTable::Row("ILK").firstPair + 1, kFrequency},
    {R::Value, CKeywordTable::Row("ILK").firstPair + 2, kCurrentLimit},
    {R::UserOffset, CKeywordTable::Row("ILK").firstPair + 3},
};

// The integration is listed from the same member that the line field reads.
constexpr L kListing[] = {
    {L::Value, IDS_LABEL_TEST_VOLTAGE, kVoltage, {"V"}},
    {L::Value, IDS_LABEL_TEST_FREQUENCY, kFrequency, {"Hz"}},
    {.kind = L::Integration, .letter = kIntegration},
    {L::Terminals},
    {L::UserOffset},
    {L::Value, IDS_LABEL_CURRENT_LIMIT, kCurrentLimit, {"A"}},
};

// readsOlderVersion is set, and the user offset is in amperes.
constexpr WithstandType kType = {
    .title = CKeywordTable::Row("ILK").title,
    .readsOlderVersion = true,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = {"A"},
};
} // namespace ilkstep

CILKTestObject::CILKTestObject()
    : CWithstandTestObject(ilkstep::kType)
{}
