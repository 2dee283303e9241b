#pragma once

#include "TestObject.h"

class CLineFields;
class CTestLine;

// Base of the decibel measurements with limits in one of four modes: 'V'
// minimum and maximum, 'D' nominal with absolute deviations (limits in dB may
// be negative, so there is no percentage mode), 'G' minimum only, 'L' maximum
// only. RLOS and THDN share the limit fields, how they are written, read and
// range-checked.
class CDecibelLimitTestObject : public CTestObject
{
public:
    float GetFrequency() const override { return m_fFrequency; }

    char m_cLimitMode = 0;          // 'V', 'D', 'G' or 'L'
    char m_cIntegration = 0;        // 'S', 'M' or 'L'
    float m_fLevel = 0.0f;          // V
    float m_fFrequency = 0.0f;      // Hz
    float m_fUpperLimit = 0.0f;     // dB, modes 'V' and 'L'
    float m_fLowerLimit = 0.0f;     // dB, modes 'V' and 'G'
    float m_fNominal = 0.0f;        // dB, mode 'D'
    float m_fMinusTolerance = 0.0f; // dB below the nominal, not negative
    float m_fPlusTolerance = 0.0f;  // dB above the nominal

protected:
    static bool IsLimitMode(char mode);
    // The limit fields of the mode: values as engineering text, the
    // deviations as percent text without a sign.
    void WriteLimits(CTestLine &line) const;
    // The field kinds of the mode's limits (see CLineFields).
    const char *LimitKinds() const;
    // The limit fields of the mode, every one read as engineering text (the
    // minus deviation as it stands); 'G' then has no maximum and 'L' no minimum.
    void ReadLimits(CLineFields &fields);
    // The limits against `limitPair`, the deviations against `deviationPair`.
    bool LimitsInRange(const CTestContainer *c, int limitPair, int deviationPair) const;

    // The label texts of the limit lines.
    struct LimitLabels
    {
        std::string lower;
        std::string upper;
        std::string nominal;
        std::string minus;
        std::string plus;
    };
    // The listing lines of the limits; the deviations show their plain
    // engineering text.
    std::string LimitListing(const LimitLabels &labels) const;
};
