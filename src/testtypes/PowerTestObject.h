#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

// What tells a power step from its external-source twin.
struct PowerTypeData
{
    const char *keyword;
    int titleId;
    // Driven from the instrument: the line carries the drive letter and the
    // second level, and the reader accepts blanks before the commas.
    // Otherwise the drive is the external source's voltage.
    bool fromInstrument;
    // Tester-range pairs. currentPair is not read without the drive letter.
    int voltagePair;
    int currentPair;
    int frequencyPair;
    int limitPair;
    int offsetPair;
};

// Power test: the power in watts with a drive between a high and a low
// terminal, judged against an upper limit (limit mode 'L') or a lower and an
// upper limit ('V'). WATT and WATX (driven by an external source) share the
// line and the listing and differ in their data; WATX never uses the drive
// letter and second level. The user offset is in watts.
class CPowerTestObject : public CTestObject, public CLimitBlock
{
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strHighTerminal;
    std::string m_strLowTerminal;
    float m_fLevel = 0.0f;       // V, or A with a current drive
    float m_fSecondLevel = 0.0f; // V, with a current drive only
    float m_fFrequency = 0.0f;   // Hz
    char m_cIntegration = 0;     // 'S', 'M' or 'L'
    char m_cSourceType = 'V';    // 'V' voltage, 'C' current
    // The limits in W: modes 'V' and 'L' of kUpperLimits.

protected:
    explicit CPowerTestObject(const PowerTypeData &data)
        : m_pData(&data)
    {}

private:
    const PowerTypeData *m_pData;
};
