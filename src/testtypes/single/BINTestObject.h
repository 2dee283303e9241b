#pragma once

#include "TestObject.h"

// The sorting step that closes a test list: each test before it goes to a
// bin from 1 to 9 or to none.
class CBINTestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CBINTestObject)
public:
    void GetTerminals(CStringArray &out) const override { out.clear(); }
    void WriteLine(std::string &line) const override;
    // Realigns the bins to the tests first when their counts differ (the bins are then lost).
    void GetListing(int index, std::string &out) const override;
    const char *GetKeyword() const override { return "BIN"; }
    bool CheckLimits(const CTestContainer *) const override { return true; }
    bool ReadLine(const std::string &line) override;

    // False, with a message, when the bins no longer match the tests before the step.
    bool CheckUpToDate() const;

    // One entry per earlier test: "-1" for no bin, else the bin number minus 1.
    mutable CStringArray m_arBins;
    // The keywords of the earlier tests, in list order.
    CStringArray m_arTestNames;
};
