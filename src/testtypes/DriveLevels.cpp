/*
 * Lists and range-checks the drive of the voltage and power steps from the flags and values the
 * caller passes, keeping no state of its own.
 */
#include "DriveLevels.h"

#include "LanguagePack.h"
#include "RangeCheck.h"
#include "TestListing.h"

namespace drive {

namespace {
constexpr int kVoltageLabel = 61245;
constexpr int kCurrentLabel = 61246;
constexpr int kSecondLevelLabel = 61386;
} // namespace

std::string Listing(
    const CTestListing &listing, bool fromInstrument, char source, float level, float second)
{
    // An external source always lists as a voltage, with " : " instead of ": ", whatever the
    // source letter.
    if (!fromInstrument)
        return "\t" + LoadString(kVoltageLabel) + " : " + listing.ValueText(level) + "V\n";
    if (source == 'V')
        return "\t" + LoadString(kVoltageLabel) + ": " + listing.ValueText(level) + "V\n";
    return "\t" + LoadString(kCurrentLabel) + ": " + listing.ValueText(level) + "A\n" + "\t"
           + LoadString(kSecondLevelLabel) + ": " + listing.ValueText(second) + "V\n";
}

bool InRange(const CTestContainer *c,
             bool fromInstrument,
             char source,
             float level,
             float second,
             int voltagePair,
             int currentPair)
{
    // Only an instrument drive with 'C' uses the current pair and the second level; an external
    // source ignores both `source` and `second`.
    if (fromInstrument && source == 'C')
        return range::InPair(c, currentPair, level) && range::InPair(c, voltagePair, second);
    return range::InPair(c, voltagePair, level);
}

} // namespace drive
