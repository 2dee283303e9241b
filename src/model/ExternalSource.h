#pragma once

#include <string>

// One external measurement source, as kept in the settings file and named
// by a program's "[External Source]" section.
struct ExternalSource
{
    std::string m_strName;
    int m_nType = 0;         // 0, 1 or 2: which values limit the test voltage
    float m_fValue1 = 0.0f;  // type 1: the voltage may reach 5 x value 1
    float m_fValue2 = 0.0f;  // type 2: divisor of the ratio
    float m_fValue3 = 0.0f;  // type 2: numerator; the voltage may reach value 3 / value 2 x 270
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
