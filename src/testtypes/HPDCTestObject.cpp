/*
 * Describes the HPDC step to CWithstandTestObject entirely through tables. kLine gives the line's
 * field order, kChecks the range checks and kListing the listing lines, each naming members
 * through Member pointers. One Layout gathers them, and GetLayout returns it.
 */
#include "HPDCTestObject.h"

IMPLEMENT_TESTOBJECT(CHPDCTestObject, "HPDC")

namespace {
using T = CHPDCTestObject;
using F = CWithstandTestObject::LineField;
using R = CWithstandTestObject::RangeItem;
using L = CWithstandTestObject::ListingLine;

constexpr auto kVoltage = T::Member(&T::m_fVoltage);
constexpr auto kFirstTime = T::Member(&T::m_fFirstTime);
constexpr auto kSecondTime = T::Member(&T::m_fSecondTime);
constexpr auto kCurrentLimit = T::Member(&T::m_fCurrentLimit);

constexpr F kLine[] = {
    {F::Value, kVoltage},
    {F::Value, kFirstTime},
    {F::Value, kSecondTime},
    {F::HighList},
    {F::LowList},
    {F::UserOffset},
    {F::Value, kCurrentLimit},
};

// The pair numbers run from 73, the firstPair of the HPDC row in CKeywordTable, to 77. They are
// written out here, not taken from CKeywordTable::Pair. Only the current limit carries
// R::OnMinimum.
constexpr R kChecks[] = {
    {R::Value, 73, kVoltage},
    {R::Value, 74, kFirstTime},
    {R::Value, 75, kSecondTime},
    {R::UserOffset, 77},
    {R::Value, 76, kCurrentLimit, R::OnMinimum},
};

// The listing order differs from the line: the user offset is listed before the terminals, while
// on the line it follows them.
constexpr L kListing[] = {
    {L::Value, 61245, kVoltage, {"V"}},
    {L::Value, 61285, kFirstTime, {"s"}},
    {L::Value, 61286, kSecondTime, {"s"}},
    {L::UserOffset},
    {L::Terminals},
    {L::Value, 61288, kCurrentLimit, {"A"}},
};

constexpr CWithstandTestObject::Layout kLayout = {
    .title = 61287,
    .readsOlderVersion = true,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = {"A"},
};
} // namespace

const CWithstandTestObject::Layout &CHPDCTestObject::GetLayout() const
{
    return kLayout;
}
