#pragma once

#include "DeviationLimits.h"
#include "SignalTestObject.h"

#include <array>

// A phase angle in degrees on three pairs of terminals, the signal applied to
// the first pair, with a user offset in degrees.
class CPHASTestObject : public CSignalTestObject
{
    DECLARE_TESTOBJECT(CPHASTestObject)
public:
    CPHASTestObject();

    // Terminals 1 to 6.
    void GetTerminals(CStringArray &out) const override;
    // Terminals 1 and 2, the energised pair.
    void GetSourceTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    // Terminals 1 to 6, at most 6 characters each: pairs (1, 2), (3, 4), (5, 6).
    std::array<std::string, 6> m_strTerminals;
    CDeviationLimits m_Limits; // degrees; modes 'V' and 'D'
};
