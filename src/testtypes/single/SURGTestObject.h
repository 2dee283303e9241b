#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

// Surge test: impulses of a voltage between two terminals, optionally with an
// inductance in circuit, judged in volt-seconds in limit mode 'V', 'G' or
// 'P'. The user offset and the load compensation are in volt-seconds.
class CSURGTestObject : public CTestObject, public CLimitBlock
{
    DECLARE_TESTOBJECT(CSURGTestObject)
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    // The impulse count as listed: its whole part.
    std::string ImpulseCountText() const;

    std::string m_strHighTerminal;
    std::string m_strLowTerminal;
    float m_fVoltage = 0.0f;      // V
    float m_fImpulseCount = 0.0f; // a whole number
    float m_fInductance = 0.0f;   // H; 0 for none
    // The limits (modes 'V', 'G' and 'P') are in volt-seconds.
};
