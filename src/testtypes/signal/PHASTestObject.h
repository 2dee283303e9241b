#pragma once

#include "DeviationSignalTestObject.h"

#include <array>

// A phase angle in degrees on three pairs of terminals, the signal applied to
// the first pair, with a user offset in degrees.
class CPHASTestObject : public CDeviationSignalTestObject
{
    DECLARE_TESTOBJECT(CPHASTestObject)
public:
    CPHASTestObject();

    // Terminals 1 to 6.
    void GetTerminals(CStringArray &out) const override;
    // Terminals 1 and 2, the energised pair.
    void GetSourceTerminals(CStringArray &out) const override;

    // Terminals 1 to 6, at most 6 characters each: pairs (1, 2), (3, 4), (5, 6).
    std::array<std::string, 6> m_strTerminals;

protected:
    void WriteOwn(CTestLine &line) const override;
    void ReadOwn(CLineFields &fields) override;
    void ListOwn(CTestListing &listing) const override;
};
