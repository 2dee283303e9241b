#pragma once

#include "TestObject.h"

// What tells a stress step from its external-source twin.
struct StressType
{
    const char *keyword;
    int titleId;
    // First of the type's five tester-range pairs: voltage, frequency, time,
    // maximum power, user offset.
    int firstPair;
};

// Stress test: a test voltage at one frequency for a set time between a high
// and a low terminal, with a maximum power. STRW and STRX (the same step with
// an external source) share the line and the listing and differ only in
// their data. The user offset is in watts.
class CStressTestObject : public CTestObject
{
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strHighTerminal;
    std::string m_strLowTerminal;
    float m_fVoltage = 0.0f;   // V
    float m_fFrequency = 0.0f; // Hz
    float m_fTime = 0.0f;      // s
    float m_fMaxPower = 0.0f;  // W

    const StressType &Type() const { return *m_type; }

protected:
    explicit CStressTestObject(const StressType &type)
        : m_type(&type)
    {}

private:
    const StressType *m_type;
};
