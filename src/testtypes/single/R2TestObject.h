#pragma once

#include "TestObject.h"

// Two DC resistances on two terminal pairs, judged by their ratio within a
// minus and a plus percentage tolerance.
class CR2TestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CR2TestObject)
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    // The ratio `first` / `second` (0 when the second is 0) of the two
    // resistances as the program file holds them, which is the ratio a
    // reopened file gives: the dialog stores it, so that the range check
    // judges the same ratio before a save and after a reopen.
    static float RatioAsWritten(float first, float second);

    char m_cIntegration = 0;    // 'S', 'M' or 'L'
    std::string m_strTerminal1; // first resistance
    std::string m_strTerminal2;
    std::string m_strTerminal3; // second resistance
    std::string m_strTerminal4;
    // m_fResistance1 / m_fResistance2 (0 when the second is 0); set by
    // ReadLine and by the dialog (RatioAsWritten) with the resistances,
    // never written.
    float m_fRatio = 0.0f;
    float m_fResistance1 = 0.0f;    // ohm
    float m_fResistance2 = 0.0f;    // ohm
    float m_fMinusTolerance = 0.0f; // % of the ratio, held as a non-negative number
    float m_fPlusTolerance = 0.0f;  // %
};
