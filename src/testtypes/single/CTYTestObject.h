#pragma once

#include "TestObject.h"

// Continuity over every winding of the part at once: one start/finish
// terminal pair per winding, rebuilt by the schematic whenever a winding is
// placed, and one resistance in ohms.
class CCTYTestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CCTYTestObject)
public:
    // start 1, finish 1, start 2, finish 2, ...
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    CStringArray m_arStartNames;  // start terminal of each winding, in element order
    CStringArray m_arFinishNames; // finish terminal of the same winding
    float m_fValue = 0.0f;        // ohms
};
