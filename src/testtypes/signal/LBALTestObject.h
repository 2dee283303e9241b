#pragma once

#include "DeviationSignalTestObject.h"

// A balance in decibels on five terminals: the source pair A, B, the second
// pair C, D and a fifth terminal E, with a user offset in dB. Outside the
// object the terminals always go in the order A, B, E, C, D.
class CLBALTestObject : public CDeviationSignalTestObject
{
    DECLARE_TESTOBJECT(CLBALTestObject)
public:
    CLBALTestObject();

    // A, B, E, C, D (empty names included).
    void GetTerminals(CStringArray &out) const override;
    // A, B.
    void GetSourceTerminals(CStringArray &out) const override;

    std::string m_strTerminalA; // at most 6 characters each
    std::string m_strTerminalB;
    std::string m_strTerminalC;
    std::string m_strTerminalD;
    std::string m_strTerminalE;

protected:
    void WriteOwn(CTestLine &line) const override;
    void ReadOwn(CLineFields &fields) override;
    void ListOwn(CTestListing &listing) const override;
};
