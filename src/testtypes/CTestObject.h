#pragma once

#include "SignalTestObject.h"

// Capacitance between the high and the low terminals, at a signal voltage
// and a frequency, judged in farads in one of four limit modes.
class CCTestObject : public CSignalTestObject
{
    DECLARE_TESTOBJECT(CCTestObject)
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    CStringArray m_arHighTerminals;
    CStringArray m_arLowTerminals;
    float m_fUpperLimit = 0.0f;     // F; modes 'V' and 'L'
    float m_fLowerLimit = 0.0f;     // F; modes 'V' and 'G'
    float m_fNominal = 0.0f;        // F; mode 'P'
    float m_fMinusTolerance = 0.0f; // percent, held positive; mode 'P'
    float m_fPlusTolerance = 0.0f;  // percent; mode 'P'
    char m_cLimitMode = 0;          // 'V', 'P', 'G' or 'L'
};
