#pragma once

#include "TestObject.h"

// Switches the six outputs of the test fixture at its place in the list.
class COUTTestObject : public CTestObject
{
    DECLARE_TESTOBJECT(COUTTestObject)
public:
    static constexpr int kOutputs = 6;

    void GetTerminals(CStringArray &out) const override { out.clear(); }
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    const char *GetKeyword() const override { return "OUT"; }
    bool CheckLimits(const CTestContainer *) const override { return true; }
    bool ReadLine(const std::string &line) override;

    // Outputs 0..5 as one number, output 0 in bit 0 (0 to 63).
    int GetMask() const;

    int m_nOutput[kOutputs] = {}; // 0 off, 1 on
};
