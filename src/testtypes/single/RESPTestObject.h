#pragma once

#include "TestObject.h"

#include <array>

// Frequency response: an input pair driven at a level and frequency (and at
// the frequencies of a list), measured at an output pair, judged between a
// minimum and a maximum in decibels. The user offset is in dB.
class CRESPTestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CRESPTestObject)
public:
    static constexpr int kMaxFrequencies = 20;

    void GetTerminals(CStringArray &out) const override;
    // The driven input pair.
    void GetSourceTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    // The entries of the frequency list in use: the leading entries above 0.
    int FrequencyCount() const;

    char m_cSetting = 0;                                    // 'X', the only setting
    float m_fLevel = 0.0f;                                  // V
    float m_fFrequency = 0.0f;                              // Hz
    std::array<float, kMaxFrequencies> m_afFrequencyList{}; // Hz
    char m_cIntegration = 0;                                // 'S', 'M' or 'L'
    std::string m_strHighInputTerminal;
    std::string m_strLowInputTerminal;
    std::string m_strHighOutputTerminal;
    std::string m_strLowOutputTerminal;
    float m_fLowerLimit = 0.0f; // dB
    float m_fUpperLimit = 0.0f; // dB
};
