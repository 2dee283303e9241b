#pragma once

#include "TestObject.h"

// The parameterless trim step; it belongs to the step before it and is
// removed together with it.
class CTRIMTestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CTRIMTestObject)
public:
    void GetTerminals(CStringArray &out) const override { out.clear(); }
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *) const override { return true; }
    bool ReadLine(const std::string &line) override;
};
