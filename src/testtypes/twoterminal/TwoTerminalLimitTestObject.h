#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

#include <string>

class CTestListing;

// A resistance or impedance measured between a high and a low terminal and
// judged by one of four limit modes: 'V' lower and upper limit, 'P' nominal
// with minus and plus percentage tolerances, 'G' lower limit only, 'L' upper
// limit only. The R, RLP, RLS, Z, ZB and ZBX lines share this shape; limits
// in ohms.
class CTwoTerminalLimitTestObject : public CTestObject, public CLimitBlock
{
public:
    void GetTerminals(CStringArray &out) const override;

    char m_cIntegration = 0; // 'S', 'M' or 'L'
    std::string m_strHighTerminal;
    std::string m_strLowTerminal;

protected:
    // "\t<High Terminal>: <name>\t<Low Terminal>: <name>\n"
    void ListTerminals(CTestListing &listing) const;
};
