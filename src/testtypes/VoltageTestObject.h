#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

// What tells a voltage step from its external-source twin.
struct VoltageTypeData
{
    const char *keyword;
    int titleId;
    // Driven from the instrument: the line carries the drive letter and the
    // second level. Otherwise the drive is the external source's voltage.
    bool fromInstrument;
    // Tester-range pairs. currentPair is not read without the drive letter.
    int voltagePair;
    int currentPair;
    int frequencyPair;
    int limitPair;
    int offsetPair;
};

// Voltage test: the voltage across the measured pair (terminals 3 and 4)
// while the energised pair (terminals 1 and 2) is driven, judged in one of
// the limit modes 'V', 'P', 'G' and 'L', with an expected polarity. VOC and
// VOCX (driven by an external source) share the line and the listing and
// differ in their data; VOCX never uses the drive letter and second level.
// Values in volts; the user offset too.
class CVoltageTestObject : public CTestObject, public CLimitBlock
{
public:
    void GetTerminals(CStringArray &out) const override;
    // The energised pair.
    void GetSourceTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strTerminal1; // energised pair
    std::string m_strTerminal2;
    std::string m_strTerminal3; // measured pair
    std::string m_strTerminal4;
    float m_fLevel = 0.0f;       // V, or A with a current drive
    float m_fSecondLevel = 0.0f; // V, with a current drive only
    float m_fFrequency = 0.0f;   // Hz
    char m_cPolarity = 0;        // '+', '-' or 'X'
    char m_cIntegration = 0;     // 'S', 'M' or 'L'
    char m_cMeasureType = 0;     // 'A', 'D' or 'R'
    char m_cSourceType = 'V';    // 'V' voltage, 'C' current

protected:
    explicit CVoltageTestObject(const VoltageTypeData &data)
        : m_pData(&data)
    {}

private:
    const VoltageTypeData *m_pData;
};
