#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

// Low-level voltage: a signal of a set voltage and frequency on the first
// terminal pair, the voltage judged against limits in V, with a
// measurement type ('A' or 'D') and an expected polarity. The one type that
// reports its limits and measurement type to the document's model rules.
class CLVOCTestObject : public CTestObject, public CLimitBlock
{
    DECLARE_TESTOBJECT(CLVOCTestObject)
public:
    // Terminals 1 to 4.
    void GetTerminals(CStringArray &out) const override;
    // The energised pair: terminals 1 and 2.
    void GetSourceTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;
    // The stored values, whatever the limit mode.
    float GetLimitMinimum() const override { return m_fLowerLimit; }
    float GetLimitMaximum() const override { return m_fUpperLimit; }
    float GetLimitNominal() const override { return m_fNominal; }
    float GetLimitPlusTolerance() const override { return m_fPlusTolerance; }
    char GetMeasureType() const override { return m_cMeasurementType; }

    std::string m_strTerminal1; // energised pair
    std::string m_strTerminal2;
    std::string m_strTerminal3; // second pair
    std::string m_strTerminal4;
    float m_fLevel = 0.0f;     // V
    float m_fFrequency = 0.0f; // Hz
    char m_cPolarity = 0;      // '+' or '-'; any other letter is kept as read
    char m_cIntegration = 0;
    char m_cMeasurementType = 0; // 'A' or 'D'
};
