#pragma once

#include "DeviationSignalTestObject.h"

// A loss in decibels on four single terminals, listed as two pairs (A, B and
// C, D), with two resistances as measurement settings and a user offset in dB.
class CILOSTestObject : public CDeviationSignalTestObject
{
    DECLARE_TESTOBJECT(CILOSTestObject)
public:
    CILOSTestObject();

    // A, B, C, D.
    void GetTerminals(CStringArray &out) const override;

    std::string m_strTerminalA; // at most 6 characters each
    std::string m_strTerminalB;
    std::string m_strTerminalC;
    std::string m_strTerminalD;
    float m_fFirstResistance = 0.0f;  // ohm
    float m_fSecondResistance = 0.0f; // ohm

protected:
    void WriteOwn(CTestLine &line) const override;
    void ReadOwn(CLineFields &fields) override;
    bool OwnInRange(const CTestContainer *c, int firstOwnPair) const override;
    void ListOwn(CTestListing &listing) const override;
};
