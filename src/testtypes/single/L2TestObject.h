#pragma once

#include "TestObject.h"

#include <array>
#include <string>

// A dimensionless result on two pairs of terminals, driven by a first level
// and, when its letter asks for one, a second level at one frequency, judged
// against a nominal value with percentage tolerances.
class CL2TestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CL2TestObject)
public:
    // Terminals 1, 2, 3 and 4.
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    bool HasSecondLevel() const { return m_cSecondLevel != 'A'; }

    char m_cDrive = 0;           // first level: 'V' volts, 'C' amperes
    char m_cSecondLevel = 0;     // 'V' volts, 'C' amperes, 'A' no second level
    char m_cIntegration = 0;     // 'S', 'M' or 'L'
    float m_fLevel = 0.0f;       // first level, V or A
    float m_fSecondLevel = 0.0f; // V or A; unused with 'A'
    float m_fFrequency = 0.0f;   // Hz
    // The first pair (terminals 1 and 2), then the second pair (3 and 4).
    std::array<std::string, 4> m_strTerminals;
    float m_fNominal = 0.0f;        // no unit
    float m_fMinusTolerance = 0.0f; // percent, held positive
    float m_fPlusTolerance = 0.0f;  // percent
};
