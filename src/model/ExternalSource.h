#pragma once

#include <cstddef>
#include <string>

// One external measurement source, as kept in the settings file and named
// by a program's "[External Source]" section.
struct ExternalSource
{
    // The rules of a source's values, which the external-sources window
    // checks, the checks of the source's tests apply and the help states.
    static constexpr std::size_t kMaxName = 20;
    // Type 0: a percentage.
    static constexpr float kPercentLow = 3.0f;
    static constexpr float kPercentHigh = 100.0f;
    // Type 1: a factor; the test voltage may reach this many volts times it.
    static constexpr float kFactorLow = 1.0f;
    static constexpr float kFactorHigh = 1000.0f;
    static constexpr float kFactorVolts = 5.0f;
    // Type 2: the test voltage may reach this many volts times value 3 /
    // value 2, and the frequency this many hertz.
    static constexpr float kRatioVolts = 270.0f;
    static constexpr float kRatioMaxFrequency = 1500.0f;
    // Drive 'C': the least of both values.
    static constexpr float kCurrentDriveLow = 1.0f;

    std::string m_strName;
    int m_nType = 0;         // 0, 1 or 2: which values limit the test voltage
    float m_fValue1 = 0.0f;  // type 1: the factor
    float m_fValue2 = 0.0f;  // type 2: divisor of the ratio
    float m_fValue3 = 0.0f;  // type 2: numerator
    float m_fValue4 = 0.0f;  // type 0: kept, not checked
    char m_cDrive = 0;       // 'C': output given by value C and a divisor; otherwise by one value
    float m_fValue = 0.0f;   // output for a drive other than 'C'
    float m_fDivisor = 0.0f; // drive 'C'
    float m_fValueC = 0.0f;  // drive 'C'
    bool m_bEnabled = false;

    // Value C / divisor for drive 'C' (value C when the divisor is 0), else the value.
    float EffectiveValue() const;
    // The same source for a program: type, values, drive letter and effective
    // value equal (the enabled flag, divisor and value C apart from their quotient are not
    // compared).
    bool SameAs(const ExternalSource &other) const;

    // The program-file line: name, type, values 1 to 4, drive letter, effective value, enabled.
    std::string ProgramLine() const;
    // The settings entry: name, type, values 1 to 4, drive letter, then the
    // divisor and value C for drive 'C' or the value and 0; with `withEnabled`
    // (the external-source dialog's form) the enabled flag follows.
    std::string SettingsEntry(bool withEnabled) const;
};
