/*
 * Describes the IR line as tables for CWithstandTestObject. The line carries voltage and an
 * integration letter, then the terminal lists, the user offset and a resistance limit. Pairs run
 * voltage at firstPair, resistance limit +1 and user offset +2. The resistance limit and user
 * offset both use the unit text loaded by string id. The older line version is also read.
 */
#include "IRTestObject.h"

#include "KeywordTable.h"
#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CIRTestObject, "IR")

namespace irstep {
using T = CIRTestObject;
using F = CWithstandTestObject::LineField;
using R = CWithstandTestObject::RangeItem;
using L = CWithstandTestObject::ListingLine;

constexpr auto kVoltage = T::Member(&T::m_fVoltage);
constexpr auto kResistanceLimit = T::Member(&T::m_fResistanceLimit);
constexpr auto kIntegration = T::Member(&T::m_cIntegration);

// The resistance limit and the user offset are shown in the pack's unit text.
constexpr CWithstandTestObject::Unit kOhm = {.id = IDS_UNIT_OHM};

// The integration field accepts only L, M or S; its letter has no range check.
constexpr F kLine[] = {
    {F::Value, kVoltage},
    {.kind = F::Character, .letter = kIntegration, .accepted = "LMS"},
    {F::HighList},
    {F::LowList},
    {F::UserOffset},
    {F::Value, kResistanceLimit},
};

// The resistance limit at +1 is checked before the user offset at +2.
constexpr R kChecks[] = {
    {R::Value, CKeywordTable::Row("IR").firstPair, kVoltage},
    {R::Value, CKeywordTable::Row("IR").firstPair + 1, kResistanceLimit},
    {R::UserOffset, CKeywordTable::Row("IR").firstPair + 2},
};

// The terminals come before the user offset, and the resistance limit is last.
constexpr L kListing[] = {
    {L::Value, IDS_LABEL_TEST_VOLTAGE, kVoltage, {"V"}},
    {.kind = L::Integration, .letter = kIntegration},
    {L::Terminals},
    {L::UserOffset},
    {L::Value, IDS_LABEL_IR_RESISTANCE_LIMIT, kResistanceLimit, kOhm},
};

// readsOlderVersion is set, and the user offset uses the same ohm unit as the resistance limit.
constexpr WithstandType kType = {
    .title = CKeywordTable::Row("IR").title,
    .readsOlderVersion = true,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = kOhm,
};
} // namespace irstep

CIRTestObject::CIRTestObject()
    : CWithstandTestObject(irstep::kType)
{}
