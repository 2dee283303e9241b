#pragma once

#include "TurnsRatioTestObject.h"

// Turns ratio on two terminal pairs, with one test voltage or a second one
// given for the second pair.
class CTRLTestObject : public CTurnsRatioTestObject
{
    DECLARE_TESTOBJECT(CTRLTestObject)
public:
    CTRLTestObject();

    float m_fVoltage2
        = 0.0f; // V; kept, but neither written nor checked, while m_bOneVoltage is set
    bool m_bOneVoltage = true; // letter 'A'; false: letter 'S' with m_fVoltage2

protected:
    std::string LevelLetters() const override { return m_bOneVoltage ? "A" : "S"; }
    bool ReadLevelLetter(char letter) override;
    const float *SecondVoltage() const override { return m_bOneVoltage ? nullptr : &m_fVoltage2; }
    float *SecondVoltage() override { return m_bOneVoltage ? nullptr : &m_fVoltage2; }
    void ListSecondVoltage(CTestListing &listing) const override;
};
