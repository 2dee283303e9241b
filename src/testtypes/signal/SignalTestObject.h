#pragma once

#include "TestObject.h"

class CLineFields;
class CTestLine;
class CTestListing;

// Base of the steps that apply a small signal voltage at a frequency and
// measure with an integration setting (C, C2, GBAL, ILOS, LBAL, PHAS). Their
// lines begin with the voltage, the frequency and the integration letter,
// their listings with the matching three lines, and their range checks with
// the voltage and frequency pairs at the start of their stretch.
class CSignalTestObject : public CTestObject
{
public:
    float GetFrequency() const override { return m_fFrequency; }

    char m_cIntegration = 0;   // 'S', 'M' or 'L'
    float m_fVoltage = 0.0f;   // V
    float m_fFrequency = 0.0f; // Hz

protected:
    // Field kinds of the voltage, the frequency and the integration letter.
    static constexpr const char *kSignalKinds = "eec";

    void WriteSignal(CTestLine &line) const;
    // Takes the three fields; false for an integration letter other than S, M or L.
    bool ReadSignal(CLineFields &fields);
    void ListSignal(CTestListing &listing) const;
    // The voltage against `firstPair`, the frequency against the pair after it.
    bool SignalInRange(const CTestContainer *c, int firstPair) const;
};
