#pragma once

#include "SignalTestObject.h"

// A value measured on two groups of terminals, X and Y, each with a high and
// a low list, at a signal voltage and a frequency; judged by a nominal value
// without a unit and percentage tolerances.
class CC2TestObject : public CSignalTestObject
{
    DECLARE_TESTOBJECT(CC2TestObject)
public:
    // High X, high Y, low X, low Y.
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    CStringArray m_arHighTerminalsX;
    CStringArray m_arLowTerminalsX;
    CStringArray m_arHighTerminalsY;
    CStringArray m_arLowTerminalsY;
    float m_fNominal = 0.0f;
    float m_fMinusTolerance = 0.0f; // percent, held positive
    float m_fPlusTolerance = 0.0f;  // percent
};
