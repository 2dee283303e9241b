#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

// What sets MAGI and MAGX apart: MAGX takes its signal from the program's
// external source, has wider ranges, knows only the measurement type 'R'
// and reports its test voltage to the external-source checks.
struct MagnetisingType
{
    const char *keyword;
    int titleId;
    const char *measurementTypes; // the letters the reader accepts
    int firstPair;                // test voltage; then frequency, limits, user offset
    bool listsMeasurementType;
    bool reportsTestVoltage;
};

namespace magnetising {
extern const MagnetisingType kMAGI;
extern const MagnetisingType kMAGX;
} // namespace magnetising

// Base of MAGI and MAGX: a test voltage at a frequency between a high and a
// low terminal, with the magnetising current judged against a lower and
// upper limit ('V') or an upper limit only ('L').
class CMagnetisingTestObject : public CTestObject, public CLimitBlock
{
public:
    // The high terminal, then the low terminal (empty names included).
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    float GetTestVoltage() const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strHighTerminal;
    std::string m_strLowTerminal;
    float m_fVoltage = 0.0f;   // V
    float m_fFrequency = 0.0f; // Hz
    char m_cMeasurementType = 0;
    char m_cIntegration = 0;
    // The limits in A: modes 'V' and 'L' of kUpperLimits.

    const MagnetisingType &Type() const { return *m_type; }

protected:
    explicit CMagnetisingTestObject(const MagnetisingType &type)
        : m_type(&type)
    {}

private:
    const MagnetisingType *m_type;
};
