#pragma once

#include "TestObject.h"

// A step of any keyword whose answers the test sets directly: for the
// checks that look at step types the model does not build yet.
class CStubTestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CStubTestObject)
public:
    explicit CStubTestObject(const std::string &keyword) { m_strKeyword = keyword; }

    void GetTerminals(CStringArray &out) const override { out = m_arTerminals; }
    void GetSourceTerminals(CStringArray &out) const override { out = m_arSourceTerminals; }
    void WriteLine(std::string &line) const override { line = m_strKeyword + ", X, **********"; }
    void GetListing(int, std::string &out) const override { out.clear(); }
    float GetFrequency() const override { return m_fFrequency; }
    float GetTestVoltage() const override { return m_fVoltage; }
    char GetPolarity() const override { return m_cPolarity; }
    bool CheckLimits(const CTestContainer *) const override { return m_bInRange; }
    bool ReadLine(const std::string &) override { return true; }

    CStringArray m_arTerminals;
    CStringArray m_arSourceTerminals;
    float m_fFrequency = 50.0f;
    float m_fVoltage = 100.0f;
    char m_cPolarity = 'X';
    bool m_bInRange = true;
};
