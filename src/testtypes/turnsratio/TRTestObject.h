#pragma once

#include "TurnsRatioTestObject.h"

// Turns ratio on three terminal pairs; the first pair is energised.
class CTRTestObject : public CTurnsRatioTestObject
{
    DECLARE_TESTOBJECT(CTRTestObject)
public:
    CTRTestObject();

    // The energised pair: terminals 1 and 2.
    void GetSourceTerminals(CStringArray &out) const override;

    std::string m_strTerminal5;
    std::string m_strTerminal6;

protected:
    CStringArray TerminalNames() const override;
    void SetTerminalNames(const CStringArray &names) override;
};
