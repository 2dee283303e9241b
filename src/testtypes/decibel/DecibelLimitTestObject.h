#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

// Base of the decibel measurements with limits in one of four modes: 'V'
// minimum and maximum, 'D' nominal with absolute deviations (limits in dB may
// be negative, so there is no percentage mode), 'G' minimum only, 'L' maximum
// only. RLOS and THDN share the limit fields, how they are written, read and
// range-checked.
class CDecibelLimitTestObject : public CTestObject, public CLimitBlock
{
public:
    float GetFrequency() const override { return m_fFrequency; }

    char m_cIntegration = 0;   // 'S', 'M' or 'L'
    float m_fLevel = 0.0f;     // V
    float m_fFrequency = 0.0f; // Hz

protected:
    // Limits in dB. The deviations are written as percent texts without a
    // sign and read as engineering text; a letter outside the modes acts
    // as 'L'.
    static constexpr LimitRules kLimits = {.modes = "VDGL",
                                           .writeOther = 'L',
                                           .listOther = 'L',
                                           .checkOther = 'L',
                                           .clearUnused = true};
};
