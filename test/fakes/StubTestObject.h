/*
 * Fakes a step whose answers come straight from public fields a test sets; reading accepts any
 * line unchanged, writing emits the keyword with fixed filler, and the listing is always empty.
 */
#pragma once

#include "TestObject.h"

// A step of any keyword whose answers the test sets directly: for the
// checks that look at step types the model does not build yet.
class CStubTestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CStubTestObject)
public:
    // The keyword goes into the base's m_strKeyword, which WriteLine uses.
    explicit CStubTestObject(const std::string &keyword = {}) { m_strKeyword = keyword; }

    void GetTerminals(CStringArray &out) const override { out = m_arTerminals; }
    void GetSourceTerminals(CStringArray &out) const override { out = m_arSourceTerminals; }
    void WriteLine(std::string &line) const override { line = m_strKeyword + ", X, **********"; }
    void GetListing(int, std::string &out) const override { out.clear(); }
    float GetFrequency() const override { return m_fFrequency; }
    float GetTestVoltage() const override { return m_fVoltage; }
    char GetPolarity() const override { return m_cPolarity; }
    float GetResistanceLimit() const override { return m_fResistanceLimit; }
    float GetBiasCurrent() const override { return m_fBiasCurrent; }
    // The container is ignored; the answer is only m_bInRange.
    bool CheckLimits(const CTestContainer *) const override { return m_bInRange; }
    // Nothing is parsed, so field values survive any ReadLine.
    bool ReadLine(const std::string &) override { return true; }
    float GetLimitMinimum() const override { return m_fLimitMinimum; }
    float GetLimitMaximum() const override { return m_fLimitMaximum; }
    float GetLimitNominal() const override { return m_fLimitNominal; }
    float GetLimitPlusTolerance() const override { return m_fLimitPlusTolerance; }
    char GetMeasureType() const override { return m_cMeasureType; }

    CStringArray m_arTerminals;
    CStringArray m_arSourceTerminals;
    // Defaults a test can rely on when it leaves frequency, voltage and polarity unset.
    float m_fFrequency = 50.0f;
    float m_fVoltage = 100.0f;
    char m_cPolarity = 'X';
    // True by default, so steps pass the range check until a test clears it.
    bool m_bInRange = true;
    // As the base answers until a test sets them.
    float m_fResistanceLimit = -1.0f;
    float m_fBiasCurrent = -1.0f;
    float m_fLimitMinimum = -1.0f;
    float m_fLimitMaximum = -1.0f;
    float m_fLimitNominal = -1.0f;
    float m_fLimitPlusTolerance = -1.0f;
    char m_cMeasureType = '?';
};
