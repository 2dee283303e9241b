#pragma once

#include "DecibelLimitTestObject.h"

// Total harmonic distortion plus noise: an input pair driven at a level and
// frequency, measured at an output pair, judged in decibels. The step has no
// user offset, and its listing has fixed English texts.
class CTHDNTestObject : public CDecibelLimitTestObject
{
    DECLARE_TESTOBJECT(CTHDNTestObject)
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strHighInputTerminal;
    std::string m_strLowInputTerminal;
    std::string m_strHighOutputTerminal;
    std::string m_strLowOutputTerminal;
};
