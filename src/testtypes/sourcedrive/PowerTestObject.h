#pragma once

#include "SourceDriveTestObject.h"

// Power test: the power in watts with a drive between a high and a low
// terminal, judged against an upper limit (limit mode 'L') or a lower and an
// upper limit ('V'). WATT and WATX (driven by an external source) share the
// line and the listing and differ in their data; WATX never uses the drive
// letter and second level. The user offset is in watts.
class CPowerTestObject : public CSourceDriveTestObject
{
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strHighTerminal;
    std::string m_strLowTerminal;
    // The limits in W: modes 'V' and 'L' of kUpperLimits.

protected:
    explicit CPowerTestObject(const SourceDriveType &type)
        : CSourceDriveTestObject(type)
    {}
};
