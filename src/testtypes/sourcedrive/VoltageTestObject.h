#pragma once

#include "SourceDriveTestObject.h"

// Voltage test: the voltage across the measured pair (terminals 3 and 4)
// while the energised pair (terminals 1 and 2) is driven, judged in one of
// the limit modes 'V', 'P', 'G' and 'L', with an expected polarity. VOC and
// VOCX (driven by an external source) share the line and the listing and
// differ in their data; VOCX never uses the drive letter and second level.
// Values in volts; the user offset too.
class CVoltageTestObject : public CSourceDriveTestObject
{
public:
    void GetTerminals(CStringArray &out) const override;
    // The energised pair.
    void GetSourceTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strTerminal1; // energised pair
    std::string m_strTerminal2;
    std::string m_strTerminal3; // measured pair
    std::string m_strTerminal4;
    char m_cPolarity = 0;    // '+', '-' or 'X'
    char m_cMeasureType = 0; // 'A', 'D' or 'R'

protected:
    explicit CVoltageTestObject(const SourceDriveType &type)
        : CSourceDriveTestObject(type)
    {}
};
