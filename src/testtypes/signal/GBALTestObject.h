#pragma once

#include "DeviationLimits.h"
#include "SignalTestObject.h"

// A balance in decibels on two terminal groups, each a terminal list and
// three single terminals, with a dB setting carried to the instrument. It has
// no user offset (the base offset stays 0 with the mode 'N').
class CGBALTestObject : public CSignalTestObject
{
    DECLARE_TESTOBJECT(CGBALTestObject)
public:
    struct Group
    {
        CStringArray m_arTerminals;
        std::string m_strA; // at most 6 characters each
        std::string m_strB;
        std::string m_strC;
    };

    CGBALTestObject();

    // Both lists, then 1a, 2a, 1b, 1c, 2b, 2c (empty names included).
    void GetTerminals(CStringArray &out) const override;
    // The group-2 list, the group-1 list, 1a, 2a.
    void GetSourceTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    float m_fDbSetting = 0.0f; // dB, -100 to 100
    Group m_Group1;
    Group m_Group2;
    CDeviationLimits m_Limits; // dB
};
