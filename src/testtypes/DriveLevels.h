#pragma once

#include <string>

class CTestContainer;
class CTestListing;

// The drive of the voltage and power steps. Driven from the instrument, the
// level is a voltage (drive letter 'V') or a current with a second level, a
// voltage, for any other letter; driven from an external source, the level
// is the source's voltage and there is neither letter nor second level.
namespace drive {

// The listing lines of the drive; an external-source voltage is listed with
// a blank before its colon.
std::string Listing(
    const CTestListing &listing, bool fromInstrument, char source, float level, float second);

// A current drive ('C') checks the level against `currentPair` and the second
// level against `voltagePair`; any other drive checks the level against `voltagePair`.
bool InRange(const CTestContainer *c,
             bool fromInstrument,
             char source,
             float level,
             float second,
             int voltagePair,
             int currentPair);

} // namespace drive
