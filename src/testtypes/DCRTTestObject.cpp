/*
 * Describes the DC withstand test purely through tables that the CWithstandTestObject base walks
 * via GetLayout. kLine gives the field order of the line, kChecks the range pair of each item, and
 * kListing the listing lines with their units.
 */
#include "DCRTTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CDCRTTestObject, "DCRT")

namespace {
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

// The check order differs from the pair numbers: the user offset (87) comes before the current
// limit (86). Only the current limit carries R::OnMinimum.
constexpr R kChecks[] = {
    {R::Value, 84, kVoltage},
    {R::Value, 85, kTime},
    {R::UserOffset, 87},
    {R::Value, 86, kCurrentLimit, R::OnMinimum},
};

constexpr L kListing[] = {
    {L::Value, IDS_LABEL_TEST_VOLTAGE, kVoltage, {"V"}},
    {L::Value, IDS_LABEL_TEST_TIME, kTime, {"s"}},
    {L::UserOffset},
    {L::Terminals},
    {L::Value, IDS_LABEL_CURRENT_LIMIT, kCurrentLimit, {"A"}},
};

constexpr CWithstandTestObject::Layout kLayout = {
    .title = IDS_TITLE_DC_WITHSTAND_TEST,
    .readsOlderVersion = false,
    .line = kLine,
    .checks = kChecks,
    .listing = kListing,
    .userOffsetUnit = {"V"},
};
} // namespace

const CWithstandTestObject::Layout &CDCRTTestObject::GetLayout() const
{
    return kLayout;
}
