#pragma once

#include "TwoTerminalLimitTestObject.h"

// DC resistance between a high and a low terminal, judged by a limit mode.
class CRTestObject : public CTwoTerminalLimitTestObject
{
    DECLARE_TESTOBJECT(CRTestObject)
public:
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;
};
